// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>

// Qt loads an input method at its start (the one the desktop names in QT_IM_MODULE, its
// own compose otherwise), and it serves only controls that take typed text. The file of
// each such control tells, as the program starts, that the program has one; a program
// that links none starts Qt without an input method.
namespace TypedText {

// Told once by the file of each control that takes typed text.
bool Taken();
// Whether the program links a control that takes typed text.
bool AnyTaken();

}

// While it stands, the environment Qt's start reads names no input method where the
// program takes no typed text; then the user's own setting is back as it was.
class InputMethodForStart {
public:
    explicit InputMethodForStart(bool typedText);
    ~InputMethodForStart();
    InputMethodForStart(const InputMethodForStart&) = delete;
    InputMethodForStart& operator=(const InputMethodForStart&) = delete;

private:
    struct Setting {
        const char* name;
        std::optional<QByteArray> value;
    };
    // Qt 6.8 reads the list in QT_IM_MODULES before QT_IM_MODULE; Qt 6.4, the latter only.
    Setting settings_[2] { { "QT_IM_MODULES", {} }, { "QT_IM_MODULE", {} } };
    bool replaced_ { false };
};
