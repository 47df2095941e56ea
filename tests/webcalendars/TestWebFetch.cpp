// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HttpsServer.h"
#include "webfetch/EnvironmentProxy.h"
#include "webfetch/WebFetch.h"
#include <QLibrary>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <optional>
#include <sys/stat.h>

Q_DECLARE_METATYPE(WebFetched::Kind)

namespace {
const QByteArray OldCalendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Old\r\nEND:VCALENDAR\r\n";
const QByteArray NewCalendar = "\xEF\xBB\xBF\r\nBEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\n"
                               "DTSTART;VALUE=DATE:20240515\r\nSUMMARY:Fair\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
constexpr qint64 TestCap = 64 * 1024;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What the test's server answers at each path.
HttpsServer::Answer answerAt(const HttpsServer::Request& request, quint16 port)
{
    const QByteArray path = request.path;
    const QByteArray calendarType = "text/calendar";
    if (path == "/good.ics")
        return {200, NewCalendar, {{"Content-Type", calendarType}, {"ETag", "\"v1\""}}};
    if (path == "/tagged.ics") {
        if (request.headers.value("if-none-match") == "\"v1\"")
            return {304, {}, {{"ETag", "\"v1\""}}};
        return {200, NewCalendar, {{"ETag", "\"v1\""}}};
    }
    if (path == "/moved.ics")
        return {301, {}, {{"Location", "/good.ics"}}};
    if (path == "/moved-far.ics")
        return {302, {}, {{"Location", QStringLiteral("https://localhost:%1/good.ics").arg(port).toUtf8()}}};
    if (path == "/to-http.ics")
        return {302, {}, {{"Location", QStringLiteral("http://127.0.0.1:%1/good.ics").arg(port).toUtf8()}}};
    if (path.startsWith("/loop"))
        return {302, {}, {{"Location", "/loop" + QByteArray::number(path.size()) + ".ics"}}};
    if (path == "/three-hops.ics")
        return {307, {}, {{"Location", "/hop2.ics"}}};
    if (path == "/hop2.ics")
        return {308, {}, {{"Location", "/moved.ics"}}};
    if (path == "/endless.ics")
        return {200, {}, {{"Content-Type", calendarType}}, true};
    if (path == "/large.ics")
        return {200, "BEGIN:VCALENDAR\r\n" + QByteArray(TestCap, 'x') + "\r\nEND:VCALENDAR\r\n"};
    if (path == "/silent.ics")
        return {200, {}, {}, false, true};
    if (path == "/page.html")
        return {200, "<html><body>Sign in</body></html>", {{"Content-Type", "text/html"}}};
    if (path == "/half.ics")
        return {200, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\n"};
    if (path == "/private.ics")
        return {403, "no"};
    if (path == "/broken.ics")
        return {500, "oops"};
    return {404, "not here"};
}

// An HTTP proxy as offices run them, for https: it opens the tunnel each CONNECT asks for and passes the bytes.
class TunnelProxy : public QTcpServer
{
public:
    QList<QByteArray> asked; // the CONNECT lines
    bool wantsPassword = false;

    TunnelProxy()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = nextPendingConnection())
                tunnel(client);
        });
    }

private:
    void tunnel(QTcpSocket* client)
    {
        auto* head = new QByteArray;
        connect(client, &QTcpSocket::disconnected, client, [client, head] {
            delete head;
            client->deleteLater();
        });
        connect(client, &QTcpSocket::readyRead, this, [this, client, head] {
            if (client->property("target").isValid())
                return;
            head->append(client->readAll());
            if (!head->contains("\r\n\r\n"))
                return;
            const QByteArray line = head->left(head->indexOf("\r\n"));
            asked.append(line);
            if (wantsPassword) {
                client->write(
                    "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"office\"\r\n"
                    "Content-Length: 0\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            const QList<QByteArray> words = line.split(' ');
            const QList<QByteArray> target = words.value(1).split(':');
            auto* server = new QTcpSocket(client);
            client->setProperty("target", true);
            connect(server, &QTcpSocket::connected, client,
                    [client] { client->write("HTTP/1.1 200 Connection established\r\n\r\n"); });
            connect(server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
            connect(client, &QTcpSocket::readyRead, server, [client, server] { server->write(client->readAll()); });
            connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            server->connectToHost(QString::fromLatin1(target.value(0)), quint16(target.value(1).toUInt()));
        });
    }
};

// The environment's proxy variables for the fetches made in a scope, as a session would set them.
struct ProxyVariables
{
    ProxyVariables(const QByteArray& proxy, const QByteArray& bypass)
    {
        qputenv("https_proxy", proxy);
        qputenv("no_proxy", bypass);
    }
    ~ProxyVariables()
    {
        qunsetenv("https_proxy");
        qunsetenv("no_proxy");
    }
};
} // namespace

class TestWebFetch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString why = m_server.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const quint16 port = m_server.port();
        m_server.answer = [port](const HttpsServer::Request& request) { return answerAt(request, port); };
    }

    // One fetch into a cache that holds an older calendar: only a whole calendar replaces it.
    void testFetched_data()
    {
        using Kind = WebFetched::Kind;
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("etag"); // of the copy held, sent back to the server
        QTest::addColumn<WebFetched::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a good file") << "/good.ics" << QByteArray() << Kind::Written << 200 << true;
        QTest::newRow("a 404") << "/missing.ics" << QByteArray() << Kind::NotFound << 404 << false;
        QTest::newRow("a 403") << "/private.ics" << QByteArray() << Kind::Denied << 403 << false;
        QTest::newRow("a 500") << "/broken.ics" << QByteArray() << Kind::ServerError << 500 << false;
        QTest::newRow("unchanged since the copy")
            << "/tagged.ics" << QByteArray("\"v1\"") << Kind::Unchanged << 304 << false;
        QTest::newRow("changed since the copy")
            << "/tagged.ics" << QByteArray("\"v0\"") << Kind::Written << 200 << true;
        QTest::newRow("a redirect on the same server followed")
            << "/moved.ics" << QByteArray() << Kind::Written << 200 << true;
        QTest::newRow("a redirect to another https host followed")
            << "/moved-far.ics" << QByteArray() << Kind::Written << 200 << true;
        QTest::newRow("three redirects followed") << "/three-hops.ics" << QByteArray() << Kind::Written << 200 << true;
        QTest::newRow("a redirect to http refused")
            << "/to-http.ics" << QByteArray() << Kind::InsecureRedirect << 302 << false;
        QTest::newRow("too many redirects") << "/loop.ics" << QByteArray() << Kind::TooManyRedirects << 302 << false;
        QTest::newRow("an endless answer cut") << "/endless.ics" << QByteArray() << Kind::TooLarge << 0 << false;
        QTest::newRow("an answer over the cap") << "/large.ics" << QByteArray() << Kind::TooLarge << 0 << false;
        QTest::newRow("no answer in time") << "/silent.ics" << QByteArray() << Kind::TooSlow << 0 << false;
        QTest::newRow("a sign-in page is no calendar")
            << "/page.html" << QByteArray() << Kind::NotCalendar << 200 << false;
        QTest::newRow("half a calendar") << "/half.ics" << QByteArray() << Kind::NotCalendar << 200 << false;
    }
    void testFetched()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, etag);
        QFETCH(WebFetched::Kind, kind);
        QFETCH(int, status);
        QFETCH(bool, replaced);
        QTemporaryDir folder;
        const QString cache = folder.filePath(QStringLiteral("copy.ics"));
        writeBytes(cache, OldCalendar);
        QVERIFY(QFile::setPermissions(cache, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ReadOther));
        WebFetch fetch;
        fetch.setCaCertificates(m_server.ca);
        fetch.setMostBytes(TestCap);
        fetch.setMostMs(1500);
        QVERIFY(!fetch.networkMade());
        QSignalSpy finished(&fetch, &WebFetch::finished);
        fetch.fetch(QStringLiteral("k"), WebAddress::parse(m_server.url(path)), cache, {etag, {}});
        QVERIFY(fetch.fetching(QStringLiteral("k")));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        const auto fetched = finished.first().at(1).value<WebFetched>();
        QCOMPARE(fetched.kind, kind);
        if (status)
            QCOMPARE(fetched.status, status);
        QCOMPARE(bytesOf(cache), replaced ? NewCalendar : OldCalendar);
        if (replaced)
            QCOMPARE(fetched.validators.etag,
                     path == "/good.ics" || path == "/tagged.ics" ? QByteArray("\"v1\"") : fetched.validators.etag);
        QVERIFY(!fetch.fetching(QStringLiteral("k")));
        // Nothing of the writer's own is left beside the copy; a new copy is the user's alone.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.ics")});
        struct stat copyStatus = {};
        QCOMPARE(::stat(QFile::encodeName(cache).constData(), &copyStatus), 0);
        QCOMPARE(int(copyStatus.st_mode & 0777), replaced ? 0600 : 0644);
    }

    // Behind a proxy the environment names, the calendar goes through its tunnel; a host no_proxy names, and a proxy
    // that does not answer, as the rows say.
    void testThroughTheEnvironmentsProxy_data()
    {
        QTest::addColumn<QByteArray>("proxy"); // %1: the test proxy's port
        QTest::addColumn<QByteArray>("bypass");
        QTest::addColumn<bool>("password"); // the proxy asks for one
        QTest::addColumn<WebFetched::Kind>("kind");
        QTest::addColumn<bool>("tunnelled");
        QTest::newRow("through the proxy")
            << QByteArray("http://127.0.0.1:%1") << QByteArray() << false << WebFetched::Kind::Written << true;
        QTest::newRow("without a scheme")
            << QByteArray("127.0.0.1:%1") << QByteArray("example.org") << false << WebFetched::Kind::Written << true;
        QTest::newRow("the host left out") << QByteArray("http://127.0.0.1:%1") << QByteArray("localhost, 127.0.0.1")
                                           << false << WebFetched::Kind::Written << false;
        QTest::newRow("a proxy that does not answer")
            << QByteArray("http://127.0.0.1:1") << QByteArray() << false << WebFetched::Kind::ProxyUnreachable << false;
        QTest::newRow("a proxy asking for a password")
            << QByteArray("http://127.0.0.1:%1") << QByteArray() << true << WebFetched::Kind::ProxyPassword << true;
        QTest::newRow("a proxy not understood, never gone around")
            << QByteArray("https://127.0.0.1:%1") << QByteArray() << false << WebFetched::Kind::ProxyUnusable << false;
    }
    void testThroughTheEnvironmentsProxy()
    {
        QFETCH(QByteArray, proxy);
        QFETCH(QByteArray, bypass);
        QFETCH(WebFetched::Kind, kind);
        QFETCH(bool, tunnelled);
        QFETCH(bool, password);
        TunnelProxy tunnel;
        QVERIFY(tunnel.isListening());
        tunnel.wantsPassword = password;
        const ProxyVariables variables(QString::fromLatin1(proxy).arg(tunnel.serverPort()).toLatin1(), bypass);
        QTemporaryDir folder;
        const QString cache = folder.filePath(QStringLiteral("copy.ics"));
        WebFetch fetch;
        fetch.setCaCertificates(m_server.ca);
        QSignalSpy finished(&fetch, &WebFetch::finished);
        fetch.fetch(QStringLiteral("k"), WebAddress::parse(m_server.url(QStringLiteral("/good.ics"))), cache);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(1).value<WebFetched>().kind, kind);
        QCOMPARE(tunnel.asked.size(), tunnelled ? 1 : 0);
        if (tunnelled)
            QVERIFY(tunnel.asked.first().startsWith("CONNECT 127.0.0.1:" + QByteArray::number(m_server.port())));
    }

    // What the variables name, as command-line programs read them.
    void testEnvironmentProxyRead_data()
    {
        QTest::addColumn<QStringList>("variables"); // name=value
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("proxied"); // "type host:port user", empty when direct
        QTest::newRow("none") << QStringList{} << "cal.example.org"
                              << "";
        QTest::newRow("https_proxy") << QStringList{"https_proxy=http://proxy.lan:3128"} << "cal.example.org"
                                     << "http proxy.lan:3128 ";
        QTest::newRow("upper case, with a user")
            << QStringList{"HTTPS_PROXY=http://me:s%40cret@proxy.lan:8080/"} << "cal.example.org"
            << "http proxy.lan:8080 me";
        QTest::newRow("all_proxy, socks") << QStringList{"all_proxy=socks5://10.0.0.1"} << "cal.example.org"
                                          << "socks5 10.0.0.1:1080 ";
        QTest::newRow("https_proxy before all_proxy")
            << QStringList{"all_proxy=socks5://10.0.0.1", "https_proxy=proxy.lan:3128"} << "cal.example.org"
            << "http proxy.lan:3128 ";
        QTest::newRow("an unknown scheme") << QStringList{"https_proxy=ftp://proxy.lan"} << "cal.example.org"
                                           << "unusable";
        QTest::newRow("a proxy spoken to over TLS")
            << QStringList{"https_proxy=https://proxy.lan:3128"} << "cal.example.org"
            << "unusable";
        QTest::newRow("quotes around it") << QStringList{"https_proxy=\"http://proxy.lan:3128\""} << "cal.example.org"
                                          << "unusable";
        QTest::newRow("no_proxy, an address")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=10.1.2.3"} << "10.1.2.3"
            << "";
        QTest::newRow("no_proxy, a piece of an address")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=0.1"} << "127.0.0.1"
            << "http proxy.lan:3128 ";
        QTest::newRow("no_proxy, a network")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=10.0.0.0/8"} << "10.1.2.3"
            << "";
        QTest::newRow("no_proxy, an IPv6 address in brackets")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=[::1]:443"} << "[::1]"
            << "";
        QTest::newRow("no_proxy, a star and a dot")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=*.example.org"} << "cal.example.org."
            << "";
        QTest::newRow("no_proxy, a domain")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=example.org"} << "cal.example.org"
            << "";
        QTest::newRow("no_proxy, a leading dot and a port")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=.Example.org:443"} << "cal.example.org"
            << "";
        QTest::newRow("no_proxy, not a suffix of the name")
            << QStringList{"https_proxy=proxy.lan:3128", "no_proxy=ample.org"} << "cal.example.org"
            << "http proxy.lan:3128 ";
        QTest::newRow("no_proxy, everything")
            << QStringList{"https_proxy=proxy.lan:3128", "NO_PROXY=*"} << "cal.example.org"
            << "";
    }
    void testEnvironmentProxyRead()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, host);
        QFETCH(QString, proxied);
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        EnvironmentProxy factory(environment);
        if (!factory.usable()) {
            QCOMPARE(QStringLiteral("unusable"), proxied);
            return;
        }
        const QNetworkProxy chosen =
            factory.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("https://%1/a.ics").arg(host)))).value(0);
        QString said;
        if (chosen.type() != QNetworkProxy::NoProxy)
            said =
                QStringLiteral("%1 %2:%3 %4")
                    .arg(chosen.type() == QNetworkProxy::HttpProxy ? QStringLiteral("http") : QStringLiteral("socks5"),
                         chosen.hostName())
                    .arg(chosen.port())
                    .arg(chosen.user());
        QCOMPARE(said, proxied);
        if (!chosen.user().isEmpty())
            QCOMPARE(chosen.password(), QStringLiteral("s@cret"));
    }

    // Without the test's authority the server's certificate is not trusted: never fetched, never ignored.
    void testUntrustedCertificate()
    {
        QTemporaryDir folder;
        const QString cache = folder.filePath(QStringLiteral("copy.ics"));
        WebFetch fetch;
        QSignalSpy finished(&fetch, &WebFetch::finished);
        fetch.fetch(QStringLiteral("k"), WebAddress::parse(m_server.url(QStringLiteral("/good.ics"))), cache);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(1).value<WebFetched>().kind, WebFetched::Kind::Untrusted);
        QVERIFY(!QFile::exists(cache));
    }

    // Nothing listens on the port: offline, the copy kept.
    void testServerGone()
    {
        HttpsServer gone;
        const QString why = gone.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QString address = gone.url(QStringLiteral("/good.ics"));
        gone.stop();
        QTemporaryDir folder;
        const QString cache = folder.filePath(QStringLiteral("copy.ics"));
        writeBytes(cache, OldCalendar);
        WebFetch fetch;
        fetch.setCaCertificates(gone.ca);
        QSignalSpy finished(&fetch, &WebFetch::finished);
        fetch.fetch(QStringLiteral("k"), WebAddress::parse(address), cache);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(1).value<WebFetched>().kind, WebFetched::Kind::Offline);
        QCOMPARE(bytesOf(cache), OldCalendar);
    }

    // A fetch given up (the calendar removed meanwhile) is never told and never writes.
    void testCancelled()
    {
        QTemporaryDir folder;
        const QString cache = folder.filePath(QStringLiteral("copy.ics"));
        WebFetch fetch;
        fetch.setCaCertificates(m_server.ca);
        QSignalSpy finished(&fetch, &WebFetch::finished);
        fetch.fetch(QStringLiteral("k"), WebAddress::parse(m_server.url(QStringLiteral("/good.ics"))), cache);
        fetch.cancel(QStringLiteral("k"));
        QVERIFY(!finished.wait(500));
        QVERIFY(!QFile::exists(cache));
    }

    // The program's own fetcher comes from the module it loads by name: the module makes one that has not touched
    // the network yet and, trusting only the system's authorities, refuses the test's server.
    void testModule()
    {
        QLibrary module(QStringLiteral(DORVANE_WEBFETCH_MODULE));
        const auto make = reinterpret_cast<WebFetcher* (*)()>(module.resolve(WebFetcherMaker));
        QVERIFY2(make, qPrintable(module.errorString()));
        const std::unique_ptr<WebFetcher> fetch(make());
        QVERIFY(!fetch->networkMade());
        std::optional<WebFetched> told;
        fetch->setDone([&told](const QString&, const WebFetched& fetched) { told = fetched; });
        QTemporaryDir folder;
        fetch->fetch(QStringLiteral("k"), WebAddress::parse(m_server.url(QStringLiteral("/good.ics"))),
                     folder.filePath(QStringLiteral("copy.ics")), {});
        QVERIFY(QTest::qWaitFor([&told] { return told.has_value(); }, 10000));
        QCOMPARE(told->kind, WebFetched::Kind::Untrusted);
    }

private:
    HttpsServer m_server;
};

QTEST_GUILESS_MAIN(TestWebFetch)
#include "TestWebFetch.moc"
