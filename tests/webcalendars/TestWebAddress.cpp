// SPDX-License-Identifier: GPL-3.0-or-later
#include "webcalendars/WebAddress.h"
#include "webcalendars/WebTexts.h"
#include <QTest>

Q_DECLARE_METATYPE(WebAddress::Problem)

class TestWebAddress : public QObject
{
    Q_OBJECT
private slots:
    void testChecked_data()
    {
        using P = WebAddress::Problem;
        QTest::addColumn<QString>("typed");
        QTest::addColumn<WebAddress::Problem>("problem");
        QTest::addColumn<QString>("fetched"); // for an address that can be fetched
        QTest::addColumn<QString>("shown");
        QTest::newRow("https as it is") << "https://example.org/cal.ics" << P::None << "https://example.org/cal.ics"
                                        << "example.org";
        QTest::newRow("webcal means https")
            << "webcal://example.org/cal.ics" << P::None << "https://example.org/cal.ics"
            << "example.org";
        QTest::newRow("webcal in capitals")
            << "WEBCAL://Example.ORG/cal.ics" << P::None << "https://example.org/cal.ics"
            << "example.org";
        QTest::newRow("blanks around are dropped") << "  https://example.org/a.ics\n"
                                                   << P::None << "https://example.org/a.ics"
                                                   << "example.org";
        QTest::newRow("a port of its own is shown")
            << "https://127.0.0.1:8443/a.ics" << P::None << "https://127.0.0.1:8443/a.ics"
            << "127.0.0.1:8443";
        QTest::newRow("an IPv6 host with its port")
            << "https://[::1]:8443/a.ics" << P::None << "https://[::1]:8443/a.ics"
            << "[::1]:8443";
        QTest::newRow("a fragment is dropped")
            << "https://example.org/a.ics#week" << P::None << "https://example.org/a.ics"
            << "example.org";
        QTest::newRow("no path fetches the root") << "https://example.org" << P::None << "https://example.org/"
                                                  << "example.org";
        QTest::newRow("plain http is refused") << "http://example.org/cal.ics" << P::NotHttps << ""
                                               << "";
        QTest::newRow("a local file is refused") << "file:///home/anna/cal.ics" << P::NotHttps << ""
                                                 << "";
        QTest::newRow("ftp is refused") << "ftp://example.org/cal.ics" << P::NotHttps << ""
                                        << "";
        QTest::newRow("no scheme") << "example.org/cal.ics" << P::Malformed << ""
                                   << "";
        QTest::newRow("nothing") << "   " << P::Empty << ""
                                 << "";
        QTest::newRow("a space inside") << "https://example.org/my cal.ics" << P::Spaces << ""
                                        << "";
        QTest::newRow("a line break inside") << "https://example.org/a\r\nHost: evil" << P::Spaces << ""
                                             << "";
        QTest::newRow("no host") << "https:///cal.ics" << P::NoHost << ""
                                 << "";
        QTest::newRow("a host that is no host") << "https://exa mple.org/" << P::Spaces << ""
                                                << "";
    }
    void testChecked()
    {
        QFETCH(QString, typed);
        QFETCH(WebAddress::Problem, problem);
        QFETCH(QString, fetched);
        QFETCH(QString, shown);
        const WebAddress address = WebAddress::parse(typed);
        QCOMPARE(address.problem(), problem);
        QCOMPARE(address.isValid(), problem == WebAddress::Problem::None);
        QCOMPARE(address.url().toString(), fetched);
        QCOMPARE(address.shown(), shown);
        // Every problem has its line for the box.
        QCOMPARE(WebTexts::AddressProblem(problem).isEmpty(), problem == WebAddress::Problem::None);
    }

    // Services put the key to a private calendar in the address: in its user part, its path, its query.
    void testSecretNeverShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("shown");
        QTest::newRow("user and password") << "https://anna:Hunter2@dav.example.net/cal.ics"
                                           << "Hunter2"
                                           << "dav.example.net";
        QTest::newRow("user alone") << "https://anna.k@dav.example.net/cal.ics"
                                    << "anna.k"
                                    << "dav.example.net";
        QTest::newRow("token in the query") << "https://cloud.example.com/remote.php/dav/public/x?export&token=s3cr3t"
                                            << "s3cr3t"
                                            << "cloud.example.com";
        QTest::newRow("private path, Google-like")
            << "https://calendar.google.com/calendar/ical/anna%40gmail.com/private-0a1b2c3d4e/basic.ics"
            << "0a1b2c3d4e"
            << "calendar.google.com";
        QTest::newRow("private path, Outlook-like")
            << "https://outlook.office365.com/owa/calendar/4f5e6d/AbCdEf987654/calendar.ics"
            << "AbCdEf987654"
            << "outlook.office365.com";
        QTest::newRow("Nextcloud-like share")
            << "webcal://cloud.example.com/remote.php/dav/public-calendars/Zq9XwPk?export"
            << "Zq9XwPk"
            << "cloud.example.com";
        QTest::newRow("secret in a fragment") << "https://example.org/a.ics#key=fragsecret"
                                              << "fragsecret"
                                              << "example.org";
    }
    void testSecretNeverShown()
    {
        QFETCH(QString, typed);
        QFETCH(QString, secret);
        QFETCH(QString, shown);
        const WebAddress address = WebAddress::parse(typed);
        QVERIFY(address.isValid());
        QCOMPARE(address.shown(), shown);
        QVERIFY(!address.cacheKey().contains(secret, Qt::CaseInsensitive));
        // Nor in any line said of it, whatever went wrong.
        for (int kind = int(WebFetched::Kind::Written); kind <= int(WebFetched::Kind::NotWritten); ++kind) {
            const QString line =
                WebTexts::Failed(address.shown(), WebTexts::Problem(WebFetched(WebFetched::Kind(kind), 404)));
            QVERIFY2(!line.contains(secret, Qt::CaseInsensitive), qPrintable(line));
        }
    }

    // Two spellings of one address share one copy; two addresses never do.
    void testCacheKey_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("webcal and https") << "webcal://example.org/a.ics"
                                          << "https://example.org/a.ics" << true;
        QTest::newRow("another path") << "https://example.org/a.ics"
                                      << "https://example.org/b.ics" << false;
        QTest::newRow("another token") << "https://example.org/a.ics?t=1"
                                       << "https://example.org/a.ics?t=2" << false;
    }
    void testCacheKey()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const QString a = WebAddress::parse(first).cacheKey();
        QCOMPARE(a.size(), 64);
        QCOMPARE(a == WebAddress::parse(second).cacheKey(), same);
    }
};

QTEST_GUILESS_MAIN(TestWebAddress)
#include "TestWebAddress.moc"
