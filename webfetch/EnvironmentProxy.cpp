// SPDX-License-Identifier: GPL-3.0-or-later
#include "webfetch/EnvironmentProxy.h"
#include <QUrl>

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
// 1080, as curl takes it. Anything else names no proxy.
QNetworkProxy proxyOf(const QString& text)
{
    if (text.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text);
    const QString scheme = url.scheme().toLower();
    QNetworkProxy::ProxyType type = QNetworkProxy::NoProxy;
    if (scheme == QLatin1String("http"))
        type = QNetworkProxy::HttpProxy;
    else if (scheme == QLatin1String("socks5") || scheme == QLatin1String("socks5h"))
        type = QNetworkProxy::Socks5Proxy;
    if (type == QNetworkProxy::NoProxy || !url.isValid() || url.host().isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    return QNetworkProxy(type, url.host(), quint16(url.port(1080)), url.userName(QUrl::FullyDecoded),
                         url.password(QUrl::FullyDecoded));
}
} // namespace

EnvironmentProxy::EnvironmentProxy(const QProcessEnvironment& environment)
    : m_proxy(proxyOf(firstSet(environment, {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})))
{
    const QString bypass = firstSet(environment, {"no_proxy", "NO_PROXY"});
    for (QString entry : bypass.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        entry = entry.trimmed().toLower();
        // "example.org:443": the port is not told apart, the host is.
        const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
        if (colon > 0 && entry.count(QLatin1Char(':')) == 1)
            entry.truncate(colon);
        while (entry.startsWith(QLatin1Char('.')))
            entry.remove(0, 1);
        if (!entry.isEmpty())
            m_bypass.append(entry);
    }
}

bool EnvironmentProxy::bypassed(const QString& host) const
{
    const QString name = host.toLower();
    for (const QString& entry : m_bypass)
        if (entry == QLatin1String("*") || name == entry || name.endsWith(QLatin1Char('.') + entry))
            return true;
    return false;
}

QList<QNetworkProxy> EnvironmentProxy::queryProxy(const QNetworkProxyQuery& query)
{
    if (m_proxy.type() == QNetworkProxy::NoProxy || bypassed(query.peerHostName()))
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return {m_proxy};
}
