/*
 * Checks for a newer program version with one GET of a small text file through the checker's own
 * network manager. Check starts the request and keeps the reply, which also marks a check as
 * running. Done takes the reply back when it finishes, reads at most 4096 bytes, accepts the first
 * line only as a dotted version and the second only as an http or https page, and emits Finished
 * with the outcome.
 */
#include "platform/UpdateChecker.h"

#include "settings/ProgramSettings.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace dravent::gui {

namespace {

// Caps what is read from the reply, so a large answer is never taken whole.
constexpr qint64 MaxVersionFileBytes = 4096;
// A transfer that stalls this long is aborted and ends as a failure.
constexpr int TimeoutMs = 15000;

} // namespace

TUpdateChecker::TUpdateChecker(QObject* Parent) : QObject(Parent) {}

void TUpdateChecker::ApplyProxy(const TProgramSettings& Settings) {
    if (Settings.ProxyUse && !Settings.ProxyAddress.empty()) {
        QNetworkProxy Proxy(QNetworkProxy::HttpProxy, QString::fromStdString(Settings.ProxyAddress),
                            static_cast<quint16>(Settings.ProxyPort),
                            QString::fromStdString(Settings.ProxyUser),
                            QString::fromStdString(Settings.ProxyPassword));
        Network.setProxy(Proxy);
    } else {
        Network.setProxy(QNetworkProxy::DefaultProxy);
        // Without a proxy of its own, the manager uses the application proxy, and system proxy
        // settings are switched on for the whole application.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    }
}

bool TUpdateChecker::Check() {
    const QString Scheme = VersionFile.scheme().toLower();
    if (Running() || !VersionFile.isValid() || (Scheme != "https" && Scheme != "http"))
        return false;
    QNetworkRequest Request(VersionFile);
    Request.setTransferTimeout(TimeoutMs);
    // Redirects are followed, but never from https down to http.
    Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    Reply = Network.get(Request);
    connect(Reply, &QNetworkReply::finished, this, &TUpdateChecker::Done);
    return true;
}

void TUpdateChecker::Done() {
    QNetworkReply* R = Reply;
    // Cleared first so Running() is already false when Finished is emitted, letting a slot start
    // the next check.
    Reply = nullptr;
    if (!R)
        return;
    // deleteLater rather than delete, because the reply is still emitting its finished signal.
    R->deleteLater();
    if (R->error() != QNetworkReply::NoError) {
        emit Finished(TOutcome::Failed, R->errorString());
        return;
    }
    const QString Text = QString::fromUtf8(R->read(MaxVersionFileBytes));
    const QStringList Lines = Text.split(QRegularExpression(QStringLiteral("\r?\n")));
    static const QRegularExpression Version(QStringLiteral("^\\d+(\\.\\d+)*$"));
    // value() gives an empty string for a missing line, so an empty file fails the version test.
    const QString Newest = Lines.value(0).trimmed();
    if (!Version.match(Newest).hasMatch()) {
        emit Finished(TOutcome::Failed, tr("The version file holds no version."));
        return;
    }
    const QUrl Offered(Lines.value(1).trimmed(), QUrl::StrictMode);
    const QString OfferedScheme = Offered.scheme().toLower();
    // A missing or unusable second line clears the page left by an earlier check.
    Page = Offered.isValid() && (OfferedScheme == "https" || OfferedScheme == "http") ? Offered
                                                                                      : QUrl();
    if (CompareVersions(Newest, Current) > 0)
        emit Finished(TOutcome::UpdateAvailable, Newest);
    else
        emit Finished(TOutcome::UpToDate, Newest);
}

// Missing parts and non-numbers count as 0: "2.10" against "2.9" compares 10 with 9 and gives 1,
// and "2.0" equals "2".
int TUpdateChecker::CompareVersions(const QString& A, const QString& B) {
    const QStringList PA = A.split(QLatin1Char('.'));
    const QStringList PB = B.split(QLatin1Char('.'));
    for (qsizetype I = 0; I < std::max(PA.size(), PB.size()); ++I) {
        const qlonglong X = PA.value(I).toLongLong();
        const qlonglong Y = PB.value(I).toLongLong();
        if (X != Y)
            return X < Y ? -1 : 1;
    }
    return 0;
}

} // namespace dravent::gui
