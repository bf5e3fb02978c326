// SPDX-License-Identifier: MIT
// desktopui-preview on a private Xvfb: a save shows, a broken save keeps the last good
// window and names the file, line and column, a fixed save shows again, for each way
// an editor saves.
#include "Eventually.h"
#include "RunWide.h"
#include "XServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

RunWide<XServer> server;

// A window with one figure filled in the colour given, and a handler no program has.
QByteArray Layout(const char* colour)
{
    return QByteArray(R"({"name": "Form1", "Caption": "Preview", "Left": 0, "Top": 0, "Width": 240, "Height": 160,
 "controls": [
  {"name": "Shape1", "kind": "TShape", "Left": 20, "Top": 20, "Width": 60, "Height": 40,
   "Brush": {"Color": ")") + colour + R"("}, "OnMouseDown": "Shape1MouseDown"}
 ]}
)";
}
// The same with a comma missing at the end of line 3, where JSON finds it on line 4.
const QByteArray kBroken = QByteArray(Layout("clRed")).replace("\"Height\": 40,", "\"Height\": 40");
const char* const kFault = "Form1.json: line 4, column 5: not valid JSON: unterminated object";

// How an editor writes the file anew.
using Save = std::function<void(const QString& path, const QByteArray& bytes)>;

void Write(QFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// Over the old bytes, then cut to the new length, the file staying the same file.
void InPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    Write(file, bytes);
    file.resize(bytes.size());
}

// Emptied, then written in two parts, the first half of which does not read.
void TruncateAndWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot open " + path.toStdString());
    Write(file, bytes.left(bytes.size() / 2));
    Write(file, bytes.mid(bytes.size() / 2));
}

// Into a file beside it, which then is renamed over it, as vim, gedit and Kate save.
void RenameOver(const QString& path, const QByteArray& bytes)
{
    QFile file(path + ".new");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot open " + file.fileName().toStdString());
    Write(file, bytes);
    file.close();
    if (std::rename(qPrintable(file.fileName()), qPrintable(path)) != 0)
        throw std::runtime_error("cannot rename over " + path.toStdString());
}

void DeleteFirst(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    TruncateAndWrite(path, bytes);
}

const QPoint kFigure(50, 40);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBarColour(0x8b, 0, 0);

// The preview of the file, started in its folder and named by its name alone, as a
// user at a shell would. Its output goes to files the test reads.
class Preview {
public:
    explicit Preview(const QTemporaryDir& folder)
        : folder_(folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.insert("DISPLAY", server->DisplayName());
        env.insert("XDG_RUNTIME_DIR", folder.path());
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(folder.path());
        process_.setStandardOutputFile(folder.filePath("out"));
        process_.setStandardErrorFile(folder.filePath("err"));
        process_.start(DESKTOPUI_PREVIEW, { "Form1.json" });
        if (!process_.waitForStarted())
            throw std::runtime_error("desktopui-preview did not start");
    }
    ~Preview()
    {
        process_.kill();
        process_.waitForFinished();
    }

    // The colour the window shows at a point of its client area, black while there is none.
    QColor Pixel(QPoint at) const
    {
        const XWindow window = server->WindowOf(process_.processId());
        if (!window)
            return Qt::black;
        return server->Grab(QRect(server->Geometry(window).topLeft() + at, QSize(1, 1))).pixelColor(0, 0);
    }
    // Whether the fault bar stands across the bottom of the window.
    bool ShowsBar() const
    {
        const XWindow window = server->WindowOf(process_.processId());
        const QRect client = window ? server->Geometry(window) : QRect();
        return window && server->Grab(QRect(client.left() + client.width() / 2, client.bottom() - 2, 1, 1)).pixelColor(0, 0) == kBarColour;
    }
    // Where the window stands on the screen; empty while there is none.
    QRect Frame() const
    {
        const XWindow window = server->WindowOf(process_.processId());
        return window ? server->Geometry(window) : QRect();
    }
    void MoveTo(QPoint screen) const { server->Move(server->WindowOf(process_.processId()), screen); }
    QString Said(const char* stream) const
    {
        QFile file(folder_.filePath(stream));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    int Close()
    {
        server->Close(server->WindowOf(process_.processId()));
        return process_.waitForFinished(kPatienceMs) ? process_.exitCode() : -1;
    }

private:
    const QTemporaryDir& folder_;
    QProcess process_;
};


struct Editor {
    const char* name;
    Save save;
};

void PrintTo(const Editor& editor, std::ostream* out)
{
    *out << editor.name;
}

class EachEditor : public testing::TestWithParam<Editor> { };

TEST_P(EachEditor, ShowsEachGoodSaveAndKeepsTheLastThroughABrokenOne)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Form1.json");
    const Save& save = GetParam().save;
    save(path, Layout("clRed"));
    Preview preview(folder);
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kRed; })) << preview.Said("err").toStdString();
    EXPECT_TRUE(preview.Said("out").contains(
        "void Shape1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y): Shape1.OnMouseDown"))
        << preview.Said("out").toStdString();

    save(path, Layout("clBlue"));
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kBlue; }));

    save(path, kBroken);
    ASSERT_TRUE(Eventually([&] { return preview.Said("err").contains(kFault); })) << preview.Said("err").toStdString();
    EXPECT_TRUE(Eventually([&] { return preview.ShowsBar(); }));
    EXPECT_EQ(preview.Pixel(kFigure), kBlue);
    EXPECT_EQ(preview.Said("err").count(kFault), 1) << preview.Said("err").toStdString();

    save(path, Layout("clRed"));
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kRed; }));
    EXPECT_FALSE(preview.ShowsBar());
    EXPECT_EQ(preview.Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, EachEditor,
    testing::Values(Editor { "InPlace", InPlace }, Editor { "TruncateAndWrite", TruncateAndWrite },
        Editor { "RenameOver", RenameOver }, Editor { "DeleteFirst", DeleteFirst }),
    [](const testing::TestParamInfo<Editor>& info) { return info.param.name; });

// A layout broken from the start: an empty window carries the fault, the control and
// property the reader refuses, until the first good save.
TEST(Preview, ABrokenFirstReadShowsTheFaultUntilAGoodSave)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Form1.json");
    InPlace(path, QByteArray(Layout("clMauve")));
    Preview preview(folder);
    ASSERT_TRUE(Eventually([&] { return preview.Said("err").contains("Form1.json: Shape1.Brush.Color: unknown colour 'clMauve'"); }))
        << preview.Said("err").toStdString();
    EXPECT_TRUE(Eventually([&] { return preview.ShowsBar(); }));
    RenameOver(path, Layout("clBlue"));
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kBlue; }));
    EXPECT_FALSE(preview.ShowsBar());
}

// A window the user moved beside the editor stays there through later saves.
TEST(Preview, AMovedWindowKeepsItsPlace)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Form1.json");
    InPlace(path, Layout("clRed"));
    Preview preview(folder);
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kRed; }));
    const QPoint moved(300, 200);
    preview.MoveTo(moved);
    ASSERT_TRUE(Eventually([&] { return preview.Frame().topLeft() == moved; })) << preview.Frame().topLeft().x();
    // The preview hears of the move through its X connection, as of a user's drag; a
    // broken save answered with the bar shows that it has read what came before.
    RenameOver(path, kBroken);
    ASSERT_TRUE(Eventually([&] { return preview.ShowsBar(); }));
    RenameOver(path, Layout("clBlue"));
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kBlue; }));
    EXPECT_EQ(preview.Frame().topLeft(), moved);
}

// A file gone when the preview reads it: the last window stays with the fault; the file
// written later shows, and so do later saves to the new file in place.
TEST(Preview, AFileDeletedAndWrittenLaterShows)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Form1.json");
    InPlace(path, Layout("clRed"));
    Preview preview(folder);
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kRed; }));
    QFile::remove(path);
    ASSERT_TRUE(Eventually([&] { return preview.Said("err").contains("Form1.json: cannot read the layout: No such file or directory"); }))
        << preview.Said("err").toStdString();
    EXPECT_TRUE(Eventually([&] { return preview.ShowsBar(); }));
    EXPECT_EQ(preview.Pixel(kFigure), kRed);
    TruncateAndWrite(path, Layout("clBlue"));
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kBlue; }));
    InPlace(path, Layout("clRed"));
    ASSERT_TRUE(Eventually([&] { return preview.Pixel(kFigure) == kRed; }));
}
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    server.Make();
    const int result = RUN_ALL_TESTS();
    server.Drop();
    return result;
}
