#include "platform/KeychainSecretStore.h"

#include <gtest/gtest.h>

using namespace dravent::gui;

// Without a reachable keychain (no session bus here) every keeping call reports failure,
// the secret lasts for this run only, and the store says it does not persist.
TEST(KeychainSecretStore, WithoutKeychainKeepsSecretsForThisRunOnly) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dravent-test-bus");
    TKeychainSecretStore Store(QStringLiteral("DraventTest"), 2000);
    EXPECT_FALSE(Store.StoreSecret("PROXY/PW", "s3cret"));
    EXPECT_FALSE(Store.Persistent());
    EXPECT_EQ(Store.ReadSecret("PROXY/PW"), "s3cret");
    EXPECT_FALSE(Store.RemoveSecret("PROXY/PW"));
    EXPECT_EQ(Store.ReadSecret("PROXY/PW"), std::nullopt);

    TKeychainSecretStore Fresh(QStringLiteral("DraventTest"), 2000);
    EXPECT_FALSE(Fresh.Persistent());
    EXPECT_EQ(Fresh.ReadSecret("PROXY/PW"), std::nullopt);
}
