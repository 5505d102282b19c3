/*
 * Runs the start-up update check against a local HTTP server and reads the outcome from the fourth
 * status panel, the messages shown and the pages opened. Each test stores an update address,
 * answers the first-start question through AskAutoUpdate and fires the check at once. LocalServer
 * plays the update site or an HTTP proxy and records each request line it gets. A last test checks
 * version comparison.
 */
#include "gui/mainwindow/MainWindowFixture.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

namespace {

/// A one-page HTTP server on 127.0.0.1 that records the request lines it was sent.
struct LocalServer {
    // Listens on a free local port that Url() reads back, so no test has to pick a port.
    explicit LocalServer(QByteArray Body) : Body(std::move(Body)) {
        Server.listen(QHostAddress::LocalHost);
        QObject::connect(&Server, &QTcpServer::newConnection, [this] {
            QTcpSocket* S = Server.nextPendingConnection();
            // Bytes build up in Pending until a blank line ends the headers, so a request split
            // over several reads is answered once; only its first line, e.g. "GET /version.txt
            // HTTP/1.1", is recorded.
            QObject::connect(S, &QTcpSocket::readyRead, [this, S] {
                Pending += S->readAll();
                if (!Pending.contains("\r\n\r\n"))
                    return;
                Requests << Pending.left(Pending.indexOf("\r\n"));
                Pending.clear();
                // Content-Length and the closed connection mark where the reply ends.
                S->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                         QByteArray::number(this->Body.size()) + "\r\nConnection: close\r\n\r\n" +
                         this->Body);
                S->disconnectFromHost();
            });
        });
    }
    QString Url() const {
        return QStringLiteral("http://127.0.0.1:%1/version.txt").arg(Server.serverPort());
    }

    QTcpServer Server;
    QByteArray Body;
    QByteArray Pending;
    QList<QByteArray> Requests;
};

QLabel* Panel4(MainWindowFixture& F) {
    return F.Form->findChild<QLabel*>("STATUSPANEL4");
}

/// Starts the window as at a first start whose question is answered `Consent`, with the
/// update address `Url`, and runs the start-up check at once.
void StartWithConsent(MainWindowFixture& F, const QString& Url, bool Consent) {
    F.Backend.Write("PROGRAM", "UPDATEURL", Url.toStdString());
    F.Form->AskAutoUpdate = [Consent] { return Consent; };
    F.Form->StartUp();
    // Once Timer1 stops, the start-up check timer, if it is running, is restarted with no delay so
    // the test does not wait out its interval.
    WaitUntil([&] { return !F.Form->findChild<QTimer*>("Timer1")->isActive(); });
    if (QTimer* Check = F.Form->findChild<QTimer*>("CheckUpdateStartTimer"); Check->isActive())
        Check->start(0);
}

TEST(UpdateCheck, AsksNothingBeforeConsentAndOnceAfterIt) {
    // The first line is the newest version and the second is the page that a click on the panel
    // opens.
    LocalServer Server("2.04.00\nhttps://example.org/dravent\n");
    {
        MainWindowFixture F(true);
        // Both windows use this one server, so the single request counted later also shows that
        // the declined start sent none.
        StartWithConsent(F, Server.Url(), false);
        WaitUntil([] { return false; }, 300);
        EXPECT_TRUE(Server.Requests.isEmpty());
        EXPECT_FALSE(Panel4(F)->isVisibleTo(F.Form.get()));
    }
    MainWindowFixture F(true);
    StartWithConsent(F, Server.Url(), true);
    ASSERT_TRUE(WaitUntil([&] { return Panel4(F)->text() == "Update Available"; }));
    ASSERT_EQ(Server.Requests.size(), 1);
    EXPECT_EQ(Server.Requests[0], "GET /version.txt HTTP/1.1");
    EXPECT_EQ(Panel4(F)->toolTip(), "Click here to download update.");
    EXPECT_TRUE(F.Messages.Shown.empty());
    // A click on the panel opens the page the version file names; nothing is downloaded.
    F.Form->UpdatePanelClicked();
    ASSERT_EQ(F.Launcher.Opened.size(), 1);
    EXPECT_EQ(F.Launcher.Opened[0], QUrl("https://example.org/dravent"));
    EXPECT_EQ(Server.Requests.size(), 1);
}

TEST(UpdateCheck, GoesThroughTheConfiguredProxy) {
    LocalServer Proxy("2.03.00\n");
    MainWindowFixture F(true);
    F.Backend.Write("PROXY", "USE", "1");
    F.Backend.Write("PROXY", "ADDR", "127.0.0.1");
    F.Backend.Write("PROXY", "PORT", std::to_string(Proxy.Server.serverPort()));
    StartWithConsent(F, "http://updates.invalid/version.txt", true);
    ASSERT_TRUE(WaitUntil([&] { return !Proxy.Requests.isEmpty(); }));
    // Through a proxy the request line names the whole address, not just the path.
    EXPECT_EQ(Proxy.Requests[0], "GET http://updates.invalid/version.txt HTTP/1.1");
    // Up to date: the panel goes away and a silent check says nothing.
    ASSERT_TRUE(WaitUntil([&] { return !Panel4(F)->isVisibleTo(F.Form.get()); }));
    EXPECT_TRUE(F.Messages.Shown.empty());
}

TEST(UpdateCheck, AServerThatIsDownOrAnswersGarbageOnlyHidesThePanel) {
    LocalServer Garbage("<html>not a version</html>");
    // Listening and then closing yields a local port that nothing answers, so the second address
    // is refused.
    QTcpServer Closed;
    Closed.listen(QHostAddress::LocalHost);
    const QString Down = QStringLiteral("http://127.0.0.1:%1/v.txt").arg(Closed.serverPort());
    Closed.close();
    for (const QString& Url : {Garbage.Url(), Down}) {
        MainWindowFixture F(true);
        StartWithConsent(F, Url, true);
        EXPECT_EQ(Panel4(F)->text(), "Checking for updates...");
        ASSERT_TRUE(WaitUntil([&] { return !Panel4(F)->isVisibleTo(F.Form.get()); }))
            << Url.toStdString();
        EXPECT_TRUE(F.Messages.Shown.empty());
        EXPECT_TRUE(F.Launcher.Opened.isEmpty());
    }
}

TEST(UpdateCheck, WithoutAnAddressNothingIsAskedAndThePanelSaysSo) {
    MainWindowFixture F(true);
    StartWithConsent(F, "", true);
    EXPECT_EQ(Panel4(F)->text(), "No update address is set");
    EXPECT_FALSE(F.Form->findChild<QAction*>("dxBarButton3")->isEnabled());
}

TEST(UpdateCheck, VersionsCompareByNumber) {
    using C = gui::TUpdateChecker;
    // Parts compare as numbers: 10 beats 9, and "03" equals "3".
    EXPECT_EQ(C::CompareVersions("2.10.0", "2.9.9"), 1);
    EXPECT_EQ(C::CompareVersions("2.03.00", "2.3"), 0);
    EXPECT_EQ(C::CompareVersions("2.03.00", "2.03.01"), -1);
}

} // namespace
