#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

namespace dravent {
struct TProgramSettings;
}

namespace dravent::gui {

/// Asks whether a newer version exists: one GET of a small version file, nothing downloaded
/// or run. The version file is UTF-8 text: its first line is the newest version ("2.03.01"),
/// an optional second line the address of the page that offers it.
class TUpdateChecker : public QObject {
    Q_OBJECT
public:
    enum class TOutcome { UpdateAvailable, UpToDate, Failed };

    explicit TUpdateChecker(QObject* Parent = nullptr);

    void SetAddress(const QUrl& Address) { VersionFile = Address; }
    const QUrl& Address() const { return VersionFile; }
    void SetCurrentVersion(const QString& Version) { Current = Version; }
    /// The proxy of the proxy settings when they say to use one, else the system's.
    void ApplyProxy(const TProgramSettings& Settings);

    /// Starts a check; false (and no request) without a usable http or https address or
    /// while a check runs.
    bool Check();
    bool Running() const { return Reply != nullptr; }
    /// Page named by the last version file; empty when it named none.
    const QUrl& DownloadPage() const { return Page; }

    /// -1, 0 or 1 as version `A` is older, equal to or newer than `B` (numbers compared
    /// part by part: "2.10" is newer than "2.9"). Non-numbers compare as 0.
    static int CompareVersions(const QString& A, const QString& B);

signals:
    /// `Detail`: the newer version, or why the check failed.
    void Finished(dravent::gui::TUpdateChecker::TOutcome Outcome, const QString& Detail);

private:
    void Done();

    QNetworkAccessManager Network;
    QPointer<QNetworkReply> Reply;
    QUrl VersionFile;
    QUrl Page;
    QString Current;
};

} // namespace dravent::gui
