/*
 * Keeps named secrets in the system keychain through QtKeychain jobs, each run to its end by Run
 * with a nested event loop and a timer. Run records in Reachable whether the keychain answered at
 * all. Once Reachable is false, Usable is false and every call uses the RunOnly map, which holds
 * secrets for this run only. Persistent probes with a read only while reachability is still
 * unknown.
 */
#include "platform/KeychainSecretStore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace dravent::gui {

TKeychainSecretStore::TKeychainSecretStore(QString S, int Timeout)
    : Service(std::move(S)), TimeoutMs(Timeout) {}

TKeychainSecretStore::TOutcome TKeychainSecretStore::Run(QKeychain::Job* Job, QString* Text) {
    // The job deletes itself once it finished, even when that is after the timeout; the
    // connection dies with the loop, so a late answer touches nothing of this call.
    Job->setAutoDelete(true);
    // Without this the library may keep the secret outside the keychain when no backend is
    // available.
    Job->setInsecureFallback(false);
    QEventLoop Loop;
    QTimer Timer;
    Timer.setSingleShot(true);
    bool Finished = false;
    QKeychain::Error Error = QKeychain::OtherError;
    QObject::connect(Job, &QKeychain::Job::finished, &Loop, [&](QKeychain::Job* Done) {
        Finished = true;
        Error = Done->error();
        if (Text != nullptr && Error == QKeychain::NoError)
            if (auto* Read = qobject_cast<QKeychain::ReadPasswordJob*>(Done))
                *Text = Read->textData();
        Loop.quit();
    });
    QObject::connect(&Timer, &QTimer::timeout, &Loop, &QEventLoop::quit);
    Job->start();
    Timer.start(TimeoutMs);
    // When the job already answered during start(), the loop is skipped; ExcludeUserInputEvents
    // keeps keys and clicks from reaching windows while waiting.
    if (!Finished)
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A timeout and any error not listed below stay Unreachable; NotFound and Refused still mean
    // the keychain answered.
    TOutcome Outcome = TOutcome::Unreachable;
    if (Finished) {
        switch (Error) {
        case QKeychain::NoError:
            Outcome = TOutcome::Done;
            break;
        case QKeychain::EntryNotFound:
            Outcome = TOutcome::NotFound;
            break;
        case QKeychain::AccessDeniedByUser:
        case QKeychain::AccessDenied:
        case QKeychain::CouldNotDeleteEntry:
            Outcome = TOutcome::Refused;
            break;
        default:
            break;
        }
    }
    // Set after every job, so a single timeout switches the store to memory for the rest of the
    // run.
    Reachable = Outcome != TOutcome::Unreachable;
    return Outcome;
}

bool TKeychainSecretStore::StoreSecret(const std::string& Name, const std::string& Secret) {
    if (Usable()) {
        auto* Job = new QKeychain::WritePasswordJob(Service);
        Job->setKey(QString::fromStdString(Name));
        Job->setTextData(QString::fromStdString(Secret));
        if (Run(Job, nullptr) == TOutcome::Done) {
            // Drops a memory copy from an earlier failure, so it can never be returned in place of
            // the keychain's value.
            RunOnly.erase(Name);
            return true;
        }
    }
    // The secret stays readable in this run, while false tells the caller it was not kept for
    // good.
    RunOnly[Name] = Secret;
    return false;
}

std::optional<std::string> TKeychainSecretStore::ReadSecret(const std::string& Name) {
    if (Usable()) {
        auto* Job = new QKeychain::ReadPasswordJob(Service);
        Job->setKey(QString::fromStdString(Name));
        QString Text;
        if (Run(Job, &Text) == TOutcome::Done)
            return Text.toStdString();
    }
    const auto Kept = RunOnly.find(Name);
    if (Kept == RunOnly.end())
        return std::nullopt;
    return Kept->second;
}

bool TKeychainSecretStore::RemoveSecret(const std::string& Name) {
    // The memory copy goes first, so the secret is gone for this run even when the keychain cannot
    // be reached.
    RunOnly.erase(Name);
    if (!Usable())
        return false;
    auto* Job = new QKeychain::DeletePasswordJob(Service);
    Job->setKey(QString::fromStdString(Name));
    const TOutcome Outcome = Run(Job, nullptr);
    // An entry that did not exist counts as removed.
    return Outcome == TOutcome::Done || Outcome == TOutcome::NotFound;
}

bool TKeychainSecretStore::Persistent() {
    if (!Reachable) {
        auto* Job = new QKeychain::ReadPasswordJob(Service);
        Job->setKey(QStringLiteral("reachable"));
        // The outcome is not needed; Run's setting of Reachable is what decides the answer below.
        Run(Job, nullptr);
    }
    return Usable();
}

} // namespace dravent::gui
