/*
 * Keeps one temporary folder at a time and points the two XDG variables into it. Construction
 * makes the first, each test's start replaces it, and each test's end deletes it.
 */
#include "private_user_folders.h"

#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QFile>

namespace dromly::test {

PrivateUserFolders::PrivateUserFolders() {
    MakeFresh();
}

void PrivateUserFolders::MakeFresh() {
    folder_.reset();
    folder_.emplace(QDir::tempPath() + QStringLiteral("/dromly-user-XXXXXX"));
    if (!folder_->isValid()) {
        std::fprintf(stderr, "no temporary folder for the tests' user folders\n");
        // Going on would leave the variables naming folders that are not the test's own, so the
        // whole run stops.
        std::abort();
    }
    const QString root = folder_->path();
    QDir().mkpath(root + QStringLiteral("/config"));
    QDir().mkpath(root + QStringLiteral("/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
}

void PrivateUserFolders::OnTestStart(const testing::TestInfo&) {
    MakeFresh();
}

void PrivateUserFolders::OnTestEnd(const testing::TestInfo&) {
    folder_.reset();
}

void UsePrivateUserFolders() {
    // The listener list takes ownership and deletes the object, so it is not freed here.
    testing::UnitTest::GetInstance()->listeners().Append(new PrivateUserFolders);
}

}  // namespace dromly::test
