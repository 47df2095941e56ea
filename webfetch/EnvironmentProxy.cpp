// SPDX-License-Identifier: GPL-3.0-or-later
#include "webfetch/EnvironmentProxy.h"
#include <QHostAddress>
#include <QUrl>
#include <optional>

namespace {
QString firstSet(const QProcessEnvironment& environment, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString value = environment.value(QString::fromLatin1(name)).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// "proxy.example:3128", "http://user:secret@proxy.example:3128/", "socks5://127.0.0.1:1080"; a port left out is
// 1080, as curl takes it. None for any other shape: a proxy spoken to over TLS, socks4, quotes around the value.
std::optional<QNetworkProxy> proxyOf(const QString& text)
{
    const QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    QNetworkProxy::ProxyType type = QNetworkProxy::NoProxy;
    if (scheme == QLatin1String("http"))
        type = QNetworkProxy::HttpProxy;
    else if (scheme == QLatin1String("socks5") || scheme == QLatin1String("socks5h"))
        type = QNetworkProxy::Socks5Proxy;
    if (type == QNetworkProxy::NoProxy || !url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return QNetworkProxy(type, url.host(), quint16(url.port(1080)), url.userName(QUrl::FullyDecoded),
                         url.password(QUrl::FullyDecoded));
}

// A host as named and as no_proxy names it: lower case, without a final dot or the brackets of an IPv6 address.
QString plainHost(QString host)
{
    host = host.trimmed().toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    return host;
}
} // namespace

EnvironmentProxy::EnvironmentProxy(const QProcessEnvironment& environment)
{
    const QString named = firstSet(environment, {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"});
    if (!named.isEmpty()) {
        const std::optional<QNetworkProxy> proxy = proxyOf(named);
        m_usable = proxy.has_value();
        if (proxy)
            m_proxy = *proxy;
    }
    const QString bypass = firstSet(environment, {"no_proxy", "NO_PROXY"});
    for (QString entry : bypass.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        entry = entry.trimmed().toLower();
        // "example.org:443", "[::1]:443": the port is not told apart, the host is.
        if (entry.startsWith(QLatin1Char('[')) && entry.contains(QLatin1String("]:")))
            entry.truncate(entry.indexOf(QLatin1String("]:")) + 1);
        else if (entry.count(QLatin1Char(':')) == 1)
            entry.truncate(entry.indexOf(QLatin1Char(':')));
        if (entry.startsWith(QLatin1String("*.")))
            entry.remove(0, 1);
        while (entry.startsWith(QLatin1Char('.')))
            entry.remove(0, 1);
        entry = plainHost(entry);
        if (!entry.isEmpty())
            m_bypass.append(entry);
    }
}

bool EnvironmentProxy::bypassed(const QString& host) const
{
    const QString name = plainHost(host);
    const QHostAddress address(name);
    for (const QString& entry : m_bypass) {
        if (entry == QLatin1String("*"))
            return true;
        if (!address.isNull()) {
            // An address is left out by itself or by its network, never by a piece of its digits.
            const QPair<QHostAddress, int> network = QHostAddress::parseSubnet(entry);
            if (entry.contains(QLatin1Char('/')) ? address.isInSubnet(network) : QHostAddress(entry) == address)
                return true;
        } else if (name == entry || name.endsWith(QLatin1Char('.') + entry)) {
            return true;
        }
    }
    return false;
}

QList<QNetworkProxy> EnvironmentProxy::queryProxy(const QNetworkProxyQuery& query)
{
    return {proxied(query.peerHostName()) ? m_proxy : QNetworkProxy(QNetworkProxy::NoProxy)};
}
