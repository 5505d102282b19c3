/*
 * Tests the settings backend that stores values through QSettings, with the native user settings
 * redirected to a temporary folder. Before each test, the fixture turns on QStandardPaths test
 * mode and points QSettings' user-scope native path at that folder, and SettingsFile names the
 * file expected there. One test writes through TSettingsStore, reopens with a new backend and
 * inspects the file; the other checks which sections and keys the backend refuses to store.
 */
#include "platform/QtSettingsBackend.h"

#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace dravent;

namespace {

/// Points the user's native settings at a temporary folder, so that no test reads or writes
/// the real settings of the user running it.
class QtSettingsFixture : public ::testing::Test {
protected:
    // The assertion comes first, so an invalid temporary folder stops the test before settings are
    // pointed at an empty path.
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        QStandardPaths::setTestModeEnabled(true);
        // QSettings::setPath only affects QSettings objects made afterwards, so it must run before
        // any backend is constructed.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
    }

    QString SettingsFile() const { return QDir(Folder.path()).filePath("ORVENTA/ODV.conf"); }

    QTemporaryDir Folder;
};

} // namespace

// The inner scope destroys the first backend before Later is made, so Later sees only what reached
// storage.
TEST_F(QtSettingsFixture, ValuesRoundTripAsStrings) {
    {
        TQtSettingsBackend Backend;
        EXPECT_FALSE(Backend.HasSection("PROGRAM"));
        EXPECT_FALSE(Backend.Read("PROGRAM", "CC").has_value());
        TSettingsStore Reg(Backend);
        // With nothing stored, the default 1 comes back.
        EXPECT_EQ(Reg.ReadInteger("PROGRAM", "CS", 1), 1);
        Reg.WriteBool("PROGRAM", "L3", true);
        Reg.WriteInteger("PROXY", "PORT", 3128);
        // Each value is awkward for the format in its own way: non-ASCII bytes, a comma,
        // QSettings' own @ syntax, CR LF, an empty string, and leading and trailing spaces; each
        // must read back unchanged.
        for (const char* Text :
             {"\xE2\x82\xAC", "a, b", "@Invalid()", "line 1\r\nline 2", "", "0.705", " padded "}) {
            Reg.WriteString("USER", "PREP", Text);
            EXPECT_EQ(Reg.ReadString("USER", "PREP", "?"), Text);
        }
        // The multi-line value is written last, so the check after reopening covers it.
        Reg.WriteString("USER", "PREP", "line 1\r\nline 2");
    }
    TQtSettingsBackend Later; // a new run
    EXPECT_TRUE(Later.HasSection("PROGRAM"));
    // FHIS was never written, so it must not appear as a section.
    EXPECT_FALSE(Later.HasSection("FHIS"));
    // Booleans are stored as "1" and integers as decimal text.
    EXPECT_EQ(Later.Read("PROGRAM", "L3"), "1");
    EXPECT_EQ(Later.Read("PROXY", "PORT"), "3128");
    EXPECT_EQ(Later.Read("USER", "PREP"), "line 1\r\nline 2");

    // Everything went to the temporary folder, below SETUP/<section>.
    QFile File(SettingsFile());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Text = File.readAll();
    EXPECT_TRUE(Text.contains("[SETUP]")) << Text.toStdString();
    // Each section becomes a subkey of the SETUP group, so the ini file holds lines like
    // PROGRAM\L3=1.
    EXPECT_TRUE(Text.contains("PROGRAM\\L3=1")) << Text.toStdString();
}

TEST_F(QtSettingsFixture, RefusesSecretsAndOtherKeys) {
    TQtSettingsBackend Backend;
    // The same PROXY/PW key in other letter case, a section containing "/..", and a key containing
    // "/" must all be refused.
    Backend.Write("PROXY", "PW", "s3cret");
    Backend.Write("proxy", "Pw", "s3cret");
    Backend.Write("PROGRAM/../PROXY", "X", "1");
    Backend.Write("USER", "A/B", "1");
    EXPECT_FALSE(Backend.Read("PROXY", "PW").has_value());
    EXPECT_FALSE(Backend.Read("proxy", "Pw").has_value());
    // Not even the path-like section created anything under PROXY.
    EXPECT_FALSE(Backend.HasSection("PROXY"));
    EXPECT_FALSE(Backend.Read("USER", "A/B").has_value());
    QFile File(SettingsFile());
    // When every write was refused, the file may not exist, so its contents are checked only if it
    // opens.
    if (File.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(File.readAll().contains("s3cret"));
    }
}
