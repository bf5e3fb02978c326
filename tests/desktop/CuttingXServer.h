// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <atomic>
#include <climits>
#include <thread>

// An X server as a program sees it that ends each connection at a chosen step: it
// passes everything between the program and a real X server, and hangs up as the
// program sends the request after the first `passed` (0: once the server has accepted
// the connection). A server that crashes or is killed does the same, at a moment no
// test can choose.
class CuttingXServer {
public:
    static constexpr int kNever = INT_MAX;

    // In front of the real server of this display (":5").
    CuttingXServer(const QString& server, int passed);
    ~CuttingXServer();
    CuttingXServer(const CuttingXServer&) = delete;
    CuttingXServer& operator=(const CuttingXServer&) = delete;

    QString DisplayName() const { return ":" + QString::number(number_); }
    // The most requests one connection has passed so far.
    int Passed() const { return mostPassed_; }

private:
    void Run();

    int number_ { -1 };
    int listening_ { -1 };
    int wake_[2] { -1, -1 };
    QString serverSocket_;
    int cutAt_;
    std::atomic<int> mostPassed_ { 0 };
    std::thread thread_;
};
