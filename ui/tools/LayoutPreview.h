// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QLabel;
class TForm;

// Shows a stored layout's window as a program builds it, and follows the file's saves
// however an editor makes them: written in place, truncated and written, renamed over
// it, or deleted and written anew. Each save that reads takes the last window's place;
// one that does not keeps the last good window, with a bar across it naming the file and
// the place of the fault, also said once on standard error. Each window shown lists the
// handlers its layout names on standard output.
class LayoutPreview : public QObject {
public:
    // path is named in every message as it is given.
    explicit LayoutPreview(QString path);
    ~LayoutPreview() override;

    // Reads the file and shows its window, or an empty one with the fault.
    void Start();

    // With it on, a line "painted <nanoseconds>" (the monotonic clock) follows each
    // window or fault painted after a read: the benchmark's time from save to redraw.
    void ReportPaints(bool on) { reportPaints_ = on; }

private:
    // settled: no change has come for a while, so a file that does not read is broken
    // rather than being saved.
    void Read(bool settled);
    void Show(std::unique_ptr<TForm> window, const QByteArray& layout);
    void ShowFault(const QString& message);
    void Watch();
    void ReportPaintOf(QObject& painted);

    QString path_;
    QFileSystemWatcher watcher_;
    // A save comes as several changes (truncate, write, rename). The file is read at
    // each; one that reads shows at once, one that does not shows its fault only once
    // no change has followed for a while. Every change is read, so the last save shows.
    QTimer settle_;
    // What the window shows: the file's bytes, or nothing where it could not be read.
    bool shownOnce_ { false };
    std::optional<QByteArray> shown_;
    std::unique_ptr<TForm> window_;
    QLabel* faultBar_ { nullptr };
    bool reportPaints_ { false };
};
