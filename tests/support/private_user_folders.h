#pragma once
// Every test begins with user folders of its own, empty: XDG_CONFIG_HOME and
// XDG_DATA_HOME point into a temporary folder made for that test and removed
// after it. No test reads or writes the player's own comforts and best
// scores, and none sees what another left there (a remembered mute, say).

#include <optional>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dromly::test {

class PrivateUserFolders final : public testing::EmptyTestEventListener {
public:
    // Takes effect at once, for whatever runs before the first test.
    PrivateUserFolders();
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;

private:
    void MakeFresh();

    std::optional<QTemporaryDir> folder_;
};

// Call after testing::InitGoogleTest: every test from then on gets its own.
void UsePrivateUserFolders();

}  // namespace dromly::test
