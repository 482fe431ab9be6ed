// A real browser follows the redirect page: headless Chromium asks for the address in time.
#include "gameover/openlink.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include <unistd.h>

namespace {

// Waits, keeping the event loop going, until the process has written a line matching pattern.
QRegularExpressionMatch WaitForOutput(QProcess& process, QProcess::ProcessChannel channel, QByteArray& seen,
                                      const QRegularExpression& pattern, int milliseconds) {
  QRegularExpressionMatch match;
  const bool found = QTest::qWaitFor(
      [&] {
        process.setReadChannel(channel);
        seen += process.readAll();
        match = pattern.match(QString::fromUtf8(seen));
        return match.hasMatch();
      },
      milliseconds);
  return found ? match : QRegularExpressionMatch();
}

// Chromium refuses to run as root unless its sandbox is switched off.
bool RunningAsRoot() { return geteuid() == 0; }

// Ends a child process: politely first, so that a browser takes its helper processes along.
void Stop(QProcess& process) {
  process.terminate();
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

// Asks the browser's DevTools endpoint on the loopback to open url in a new tab (never through a proxy).
bool OpenTab(const QString& python, const QString& devtoolsPort, const QUrl& url) {
  QProcess client;
  client.start(
      python,
      {QStringLiteral("-c"),
       QStringLiteral("import sys, urllib.request\n"
                      "opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))\n"
                      "opener.open(urllib.request.Request(sys.argv[1], method='PUT')).read()"),
       QStringLiteral("http://127.0.0.1:%1/json/new?%2").arg(devtoolsPort, QString::fromLatin1(url.toEncoded()))});
  return client.waitForFinished(30000) && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}

// The page written on the redirect path sends headless Chromium on to a local address within
// two seconds of being opened (the page itself waits one second). The browser is started first
// and the page opened in a new tab, so that the browser's own start-up is not counted.
TEST(RedirectBrowser, ChromiumFollowsThePageWithinTwoSeconds) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/bootstrap installs it)";
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";

  const QTemporaryDir served, pages, profile;
  QProcess server;
  server.start(python,
               {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
                QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), served.path()});
  QByteArray serverOut, serverLog;
  const QRegularExpressionMatch port = WaitForOutput(server, QProcess::StandardOutput, serverOut,
                                                     QRegularExpression(QStringLiteral("port (\\d+)")), 10000);
  ASSERT_TRUE(port.hasMatch()) << "the web server did not start: " << serverOut.toStdString();

  std::vector<QUrl> opened;
  const LinkPlatform oldPlatform{0x0003, pages.path() + '/', [&](const QUrl& url) { opened.push_back(url); }};
  OpenLink(QStringLiteral("http://127.0.0.1:%1/arrived").arg(port.captured(1)), false, oldPlatform);
  ASSERT_EQ(opened.size(), 1u);

  QStringList arguments = {QStringLiteral("--headless"),
                           QStringLiteral("--disable-gpu"),
                           QStringLiteral("--no-first-run"),
                           QStringLiteral("--disable-background-networking"),
                           QStringLiteral("--disable-component-update"),
                           QStringLiteral("--disable-sync"),
                           QStringLiteral("--user-data-dir=") + profile.filePath(QStringLiteral("data")),
                           QStringLiteral("--no-proxy-server"),
                           QStringLiteral("--remote-debugging-port=0")};
  if (RunningAsRoot()) arguments << QStringLiteral("--no-sandbox");
  arguments << QStringLiteral("about:blank");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), profile.path());
  QProcess browser;
  browser.setProcessEnvironment(environment);
  browser.start(chromium, arguments);
  QByteArray browserLog;
  const QRegularExpressionMatch devtools =
      WaitForOutput(browser, QProcess::StandardError, browserLog,
                    QRegularExpression(QStringLiteral("DevTools listening on ws://127\\.0\\.0\\.1:(\\d+)/")), 30000);
  const bool tabOpened = devtools.hasMatch() && OpenTab(python, devtools.captured(1), opened[0]);
  QElapsedTimer clock;
  clock.start();
  const bool arrived = tabOpened && WaitForOutput(server, QProcess::StandardError, serverLog,
                                                  QRegularExpression(QStringLiteral("\"GET /arrived HTTP")), 2000)
                                        .hasMatch();
  const qint64 elapsed = clock.elapsed();
  ::testing::Test::RecordProperty("arrived_after_ms", static_cast<int>(elapsed));
  Stop(browser);
  Stop(server);

  ASSERT_TRUE(devtools.hasMatch()) << "chromium did not start: " << browserLog.toStdString();
  ASSERT_TRUE(tabOpened) << "chromium did not open the page";
  EXPECT_TRUE(arrived) << "no request for the address after " << elapsed
                       << " ms; server log: " << serverLog.toStdString();
}

}  // namespace
