// SPDX-License-Identifier: MIT
#include "LayoutPreview.h"

#include "NamedHandlers.h"

#include "ui/controls/Form.h"
#include "ui/core/LayoutError.h"
#include "ui/core/WidgetOf.h"
#include "ui/layout/LayoutReader.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// How long a file that does not read is given to change again before its fault shows:
// long enough for the steps of one editor's save, short beside a person's look.
constexpr int kSettleMs = 20;

void Say(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text + '\n'), stream);
    std::fflush(stream);
}

// Across the bottom of the window it stands on, above its controls, as wide as the
// window and as high as its text needs.
class FaultBar : public QLabel {
public:
    FaultBar(QWidget& window, const QString& message)
        : QLabel(message, &window)
    {
        setWordWrap(true);
        setMargin(4);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(0x8b, 0, 0));
        colours.setColor(QPalette::WindowText, Qt::white);
        setPalette(colours);
        window.installEventFilter(this);
        Place();
        show();
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            Place();
        return false;
    }

private:
    void Place()
    {
        const QWidget& window = *parentWidget();
        const int height = heightForWidth(window.width());
        setGeometry(0, window.height() - height, window.width(), height);
    }
};

// Notes the first paint of what it watches, once that paint is on its way to the screen.
class PaintReport : public QObject {
public:
    explicit PaintReport(QObject& watched)
        : QObject(&watched)
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // After the paint, whose pixels Qt sends once the event is handled.
            QTimer::singleShot(0, this, [] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                Say(stdout, QString("painted %1").arg(qint64(now.tv_sec) * 1000000000 + now.tv_nsec));
            });
        }
        return false;
    }

private:
    bool reported_ { false };
};

}

LayoutPreview::LayoutPreview(QString path)
    : path_(std::move(path))
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { Read(true); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Read(false); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Read(false); });
}

LayoutPreview::~LayoutPreview() = default;

void LayoutPreview::Start()
{
    // The folder too: a save that renames a new file over the old one, or deletes it
    // first, leaves the old file's watch behind with the old file.
    watcher_.addPath(QFileInfo(path_).absolutePath());
    Read(true);
}

void LayoutPreview::Watch()
{
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
}

void LayoutPreview::Read(bool settled)
{
    Watch();
    QFile file(path_);
    std::optional<QByteArray> bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Other files of the folder change too (an editor's swap file), and a save may end
    // with the bytes already shown.
    if (shownOnce_ && bytes == shown_) {
        settle_.stop();
        return;
    }
    QString fault;
    if (bytes) {
        auto window = std::make_unique<TForm>(nullptr);
        try {
            ReadLayoutAlone(*window, *bytes, path_);
            settle_.stop();
            Show(std::move(window), *bytes);
            return;
        } catch (const ELayoutError& error) {
            fault = QString::fromStdString(error.what());
        }
    } else {
        fault = path_ + ": cannot read the layout: " + file.errorString();
    }
    // A save under way (the file emptied, half written, deleted) is left to its next
    // change; what still does not read once the changes have settled is the fault.
    if (!settled) {
        settle_.start();
        return;
    }
    shownOnce_ = true;
    shown_ = bytes;
    ShowFault(fault);
}

void LayoutPreview::Show(std::unique_ptr<TForm> window, const QByteArray& layout)
{
    shownOnce_ = true;
    shown_ = layout;
    const QStringList handlers = NamedHandlers(*window, layout);
    Say(stdout, path_ + ": shown, " + (handlers.isEmpty() ? "naming no handlers" : "naming these handlers:"));
    for (const QString& handler : handlers)
        Say(stdout, "  " + handler);
    if (reportPaints_)
        new PaintReport(*WidgetOf(*window));
    // The new window stands before the old one goes, so that the preview never has none,
    // and leaves the keyboard with the editor that saved.
    // It also takes the old one's place, where the user may have moved it beside the
    // editor, rather than the stored corner again.
    if (window_) {
        WidgetOf(*window)->setAttribute(Qt::WA_ShowWithoutActivating);
        WidgetOf(*window)->move(WidgetOf(*window_)->pos());
    }
    window->Show();
    window_ = std::move(window);
    faultBar_ = nullptr;
}

void LayoutPreview::ShowFault(const QString& message)
{
    Say(stderr, message);
    if (!window_) {
        window_ = std::make_unique<TForm>(nullptr);
        window_->SetCaption("desktopui-preview: " + path_);
        window_->Show();
    }
    delete faultBar_;
    faultBar_ = new FaultBar(*WidgetOf(*window_), message);
    if (reportPaints_)
        new PaintReport(*faultBar_);
}
