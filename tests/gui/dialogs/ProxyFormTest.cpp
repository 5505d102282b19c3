/*
 * Tests the proxy settings form over in-memory settings and secrets. The port is clamped to 1 to
 * 65535 with a beep, and OK stores the address, port and use flag in the PROXY section. The
 * password goes to the session and the secret store, never into a settings value, and Cancel
 * leaves memory and backend as they were. The fixture's session is declared after the backend and
 * messages it takes, so it is built after them.
 */
#include "dialogs/ProxyForm.h"

#include "gui/ScriptedMessages.h"
#include "settings/MemorySecretStore.h"
#include "settings/MemorySettingsBackend.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::gui;

namespace {

struct ProxyFormTest : ::testing::Test {
    TMemorySettingsBackend Backend;
    test::ScriptedMessages Messages;
    TMemorySecretStore Secrets;
    TProgramSession Session{Backend, Messages};

    static QLineEdit* Edit(TProxyForm& Form, const char* Name) {
        return Form.findChild<QLineEdit*>(QString::fromLatin1(Name));
    }
    static void Type(TProxyForm& Form, const char* Name, const QString& Text) {
        Edit(Form, Name)->setText(Text);
        // setText does not send editingFinished, so it is emitted here to run the port check that
        // leaving the field runs.
        emit Edit(Form, Name)->editingFinished();
    }
};

} // namespace

TEST_F(ProxyFormTest, PortIsAWholeNumberFrom1To65535) {
    TProxyForm Form(Session, Messages, &Secrets);
    EXPECT_EQ(Edit(Form, "ProxyPortNumber")->maxLength(), 5);
    struct Case {
        const char* Typed;
        const char* Shown;
        int Beeps;
    };
    // 99999 becomes 65535, and both empty and 0 become 1, each with one beep. Valid ports give
    // none.
    for (const Case& C : {Case{"99999", "65535", 1}, Case{"", "1", 1}, Case{"0", "1", 1},
                          Case{"3128", "3128", 0}, Case{"65535", "65535", 0}}) {
        Messages.Beeps = 0;
        Type(Form, "ProxyPortNumber", C.Typed);
        EXPECT_EQ(Edit(Form, "ProxyPortNumber")->text().toStdString(), C.Shown) << C.Typed;
        EXPECT_EQ(Messages.Beeps, C.Beeps) << C.Typed;
    }
    Form.show();
    Form.findChild<QCheckBox*>("UseProxy")->setChecked(true);
    Edit(Form, "ProxyAddress")->setText("proxy.local");
    Edit(Form, "ProxyPortNumber")->setText("99999"); // OK without leaving the field
    Form.findChild<QPushButton*>("CtrlOK")->click();
    // OK applies the same clamp to a port that was never left.
    EXPECT_EQ(Backend.Values().at({"PROXY", "PORT"}), "65535");
    EXPECT_EQ(Backend.Values().at({"PROXY", "ADDR"}), "proxy.local");
    EXPECT_EQ(Backend.Values().at({"PROXY", "USE"}), "1");
    EXPECT_EQ(Session.Settings.ProxyPort, 65535);
}

TEST_F(ProxyFormTest, PasswordNeverReachesTheSettings) {
    // Runs once with the store and once without. In both cases the session keeps the password, and
    // no backend value contains it.
    for (TSecretStore* Store : {static_cast<TSecretStore*>(&Secrets), (TSecretStore*)nullptr}) {
        TProxyForm Form(Session, Messages, Store);
        Form.show();
        // Without a store that keeps it, the dialog says the password lasts for this run.
        EXPECT_EQ(Form.findChild<QLabel*>("PasswordNote")->isVisible(), Store == nullptr);
        EXPECT_EQ(Edit(Form, "ProxyPassword")->echoMode(), QLineEdit::Password);
        Edit(Form, "ProxyUsername")->setText("me");
        Edit(Form, "ProxyPassword")->setText("s3cret");
        Form.findChild<QPushButton*>("CtrlOK")->click();
        for (const auto& [Key, Value] : Backend.Values())
            EXPECT_EQ(Value.find("s3cret"), std::string::npos) << Key.first << "/" << Key.second;
        EXPECT_EQ(Session.Settings.ProxyPassword, "s3cret");
    }
    // The store still holds the password from the run that had one.
    EXPECT_EQ(Secrets.ReadSecret(ProxyPasswordSecret), "s3cret");

    // The next run reads it back from the store.
    TProgramSession Next(Backend, Messages);
    TProxyForm Form(Next, Messages, &Secrets);
    // Fills the edits from the new session's settings and from the store.
    Form.LoadProxySettings();
    EXPECT_EQ(Edit(Form, "ProxyPassword")->text(), "s3cret");
    EXPECT_EQ(Edit(Form, "ProxyUsername")->text(), "me");
}

TEST_F(ProxyFormTest, CancelKeepsWhatMemoryHolds) {
    TProxyForm Form(Session, Messages, &Secrets);
    Form.show();
    Edit(Form, "ProxyAddress")->setText("typed.local");
    Form.findChild<QPushButton*>("Cancel")->click();
    EXPECT_EQ(Backend.WriteCount(), 0);
    EXPECT_EQ(Session.Settings.ProxyAddress, "");
    Form.show();
    EXPECT_EQ(Edit(Form, "ProxyAddress")->text(), "");
    // Shown again after Cancel, the form shows memory: an empty address and port 8080.
    EXPECT_EQ(Edit(Form, "ProxyPortNumber")->text(), "8080");
    EXPECT_EQ(Form.windowTitle(), "Automatic Update: Proxy Server Configuration");
}
