// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

// What a suite makes once for its whole run (its display server, its accessibility bus),
// or why it could not be made. A test that uses it then fails with that reason, thrown
// where it is used, while the tests that need none of it still run: a helper that does
// not start takes no other test down with it.
template <class T>
class RunWide {
public:
    T& operator*() const
    {
        if (!made_)
            throw std::runtime_error(failure_);
        return *made_;
    }
    T* operator->() const { return &**this; }

    void Make()
    {
        try {
            made_.emplace();
        } catch (const std::exception& e) {
            failure_ = e.what();
        }
    }
    // Before the run's QCoreApplication goes, which the global itself would outlive.
    void Drop()
    {
        made_.reset();
        failure_ = "the run is over";
    }

private:
    mutable std::optional<T> made_;
    std::string failure_ { "not made yet" };
};
