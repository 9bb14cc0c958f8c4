// A disk over temporary folders, installed in an environment so the C services reach it:
// C: and D: map to folders of their own under one temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "win16/boot/environment.h"
#include "win16/dos/disk.h"
#include "win16/user/driver.h"

namespace win16::dos::test {

class DiskTest : public ::testing::Test {
protected:
    DiskTest() : c_(temp_.dir("c")), d_(temp_.dir("d")) {}

    // Builds the disk, starting in the host folder given (C:'s root when empty).
    void start(const std::string& host_cwd = {}) {
        start_with({DriveSpec{'C', c_.string()}, DriveSpec{'D', d_.string()}}, host_cwd);
    }
    void start_with(const std::vector<DriveSpec>& drives, const std::string& host_cwd = {}) {
        environment_.reset();
        auto disk = Disk::create(drives, host_cwd.empty() ? c_.string() : host_cwd);
        ASSERT_TRUE(disk.ok()) << disk.error();
        disk_ = disk->get();
        environment_ = std::make_unique<Environment>(std::move(*disk));
    }
    void SetUp() override { start(); }

    Disk& disk() { return *disk_; }
    std::string cwd() { return disk_->current_directory(); }

    win16::test::TempDir temp_;
    std::filesystem::path c_;
    std::filesystem::path d_;

private:
    Disk* disk_ = nullptr;
    std::unique_ptr<Environment> environment_;
};

} // namespace win16::dos::test
