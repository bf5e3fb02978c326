// SPDX-License-Identifier: MIT
#include "ProgramModels.h"
#include "ShapeCycleReadings.h"
#include "WaylandSuite.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

// The window's frame and scale on Wayland: the stored Width and Height are the outer
// frame where the program draws it, the client area where the compositor draws it (and
// cannot say how large), at every scale.

namespace {

// shapecycle's figure: where it stands in the client area, and how wide it is.
const QPoint kFigure = shapecycle::Figure().topLeft();
const int kFigureWidth = shapecycle::Figure().width();

// The top-left corner of the figure in the image: the first run of black as wide as its
// top edge (no letter of a title is that wide), or nothing.
std::optional<QPoint> FindFigure(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixelColor(x, y) == kBlack ? run + 1 : 0;
            if (run == kFigureWidth)
                return QPoint(x - run + 1, y);
        }
    }
    return std::nullopt;
}

// A headless weston: like GNOME's mutter, it has every program draw its own frame from
// the start and lets it choose its size. It has no seat, so no input.
class Weston {
public:
    Weston()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET" })
            env.remove(name);
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("HOME", runtime_.path());
        weston_.Start("weston",
            { "--backend=headless-backend.so", "--socket=wayland-weston", "--no-config", "--idle-time=0" }, env,
            [&] { return Listens(Socket()); });
    }
    QString Socket() const { return runtime_.filePath("wayland-weston"); }

private:
    QTemporaryDir runtime_;
    HelperProcess weston_ { "weston" };
};

// The outer frame a program last announced to the compositor (its window geometry),
// from Wayland's own log of the requests it sent.
QSize LastWindowGeometry(const QByteArray& log)
{
    static const QRegularExpression request(R"(set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))");
    QSize last;
    for (const QRegularExpressionMatch& match : request.globalMatch(QString::fromLatin1(log)))
        last = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return last;
}

// Where every program draws its own frame, Qt draws it inside the stored size: the
// client area is what the frame leaves, as under an X window manager.
TEST(FrameOnWayland, WhereEveryProgramDrawsItsFrameTheStoredSizeIsTheFrame)
{
    Weston weston;
    const QTemporaryDir runtime;
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        const QSize size = ModelOf(name).frame.size();
        QProcessEnvironment env = WaylandEnvironment(ScreenReader::Off);
        env.insert("WAYLAND_DISPLAY", weston.Socket());
        env.insert("WAYLAND_DEBUG", "client");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(Built(QString("%1/%1").arg(name)), QStringList {});
        QByteArray log;
        EXPECT_TRUE(Eventually(
            [&] {
                program.waitForReadyRead(10);
                log += program.readAll();
                return LastWindowGeometry(log) == size;
            }))
            << "its frame is " << LastWindowGeometry(log).width() << " by " << LastWindowGeometry(log).height();
        program.kill();
        program.waitForFinished();
    }
}

// sway asks for the frame once the window shows, keeping the window's size: Qt draws
// the frame inside it, and the controls answer in the client area it leaves.
TEST(FrameOnWayland, AFrameAskedForLaterAndTheControlsInsideIt)
{
    auto cycle = StartNative("shapecycle");
    Compositor().Command(QString("[pid=%1] border csd").arg(cycle->Pid()));
    std::optional<QPoint> figure;
    ASSERT_TRUE(Eventually([&] {
        Compositor().Park();
        figure = FindFigure(Compositor().Grab(cycle->Frame()));
        return figure && *figure != kFigure;
    })) << "no frame drawn";
    const QPoint frame = *figure - kFigure;
    EXPECT_GT(frame.y(), frame.x()) << "a title bar above";
    EXPECT_EQ(Compositor().WindowOf(cycle->Pid())->size(), shapecycle::Window().frame.size());

    // The frame's bottom as wide as its sides.
    cycle->SetClient(QRect(cycle->Frame().topLeft() + frame,
        cycle->Frame().size() - QSize(2 * frame.x(), frame.y() + frame.x())));
    cycle->Click(shapecycle::OnButton().x(), shapecycle::OnButton().y());
    EXPECT_TRUE(Eventually([&] { return cycle->Pixel(kFigure.x() + 19, kFigure.y()) != kBlack; }))
        << "the figure did not turn into a square";
    EXPECT_EQ(cycle->Close(), 0) << cycle->Ending().toStdString();
}

// Where a window stands in sway's tree: its outer bounds with sway's own frame, and its
// content inside them.
struct Placed {
    QRect outer;
    QRect content;
};

std::optional<Placed> FindPlaced(const QJsonObject& node, qint64 pid)
{
    const auto rect = [&](const char* name) {
        const QJsonObject r = node.value(name).toObject();
        return QRect(r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(), r.value("height").toInt());
    };
    if (node.value("pid").toInteger() == pid)
        return Placed { rect("rect"), rect("window_rect").translated(rect("rect").topLeft()) };
    for (const char* children : { "nodes", "floating_nodes" }) {
        for (const QJsonValue child : node.value(children).toArray()) {
            if (auto found = FindPlaced(child.toObject(), pid))
                return found;
        }
    }
    return std::nullopt;
}

// sway draws a title bar and borders of its own (as KWin does), and no protocol tells
// the program how large they are: the stored size is the client area, the frame
// stands around it, and the controls answer at their stored places inside.
TEST(FrameOnWayland, AFrameTheCompositorDrawsStandsAroundTheStoredSize)
{
    auto cycle = StartNative("shapecycle");
    Compositor().Command(QString("[pid=%1] border normal 3").arg(cycle->Pid()));
    // sway places the framed window in steps, as the program answers its new size: the
    // client area is read again each time, until the figure shows at its place in it.
    std::optional<Placed> placed;
    const auto framed = [&] { return placed && placed->outer.height() > placed->content.height(); };
    const bool shown = Eventually([&] {
        placed = FindPlaced(Compositor().Ask(4).object(), cycle->Pid());
        if (!framed())
            return false;
        cycle->SetClient(placed->content);
        Compositor().Park();
        return cycle->Pixel(kFigure.x(), kFigure.y()) == kBlack;
    });
    ASSERT_TRUE(framed()) << "sway drew no frame";
    EXPECT_TRUE(shown) << "the figure is not at its stored place in the client area";
    const QSize stored = shapecycle::Window().frame.size();
    EXPECT_EQ(placed->content.size(), stored);
    EXPECT_EQ(placed->outer.width(), stored.width() + 2 * 3);
    cycle->Click(shapecycle::OnButton().x(), shapecycle::OnButton().y());
    EXPECT_TRUE(Eventually([&] { return cycle->Pixel(kFigure.x() + 19, kFigure.y()) != kBlack; }))
        << "the figure did not turn into a square";
    EXPECT_EQ(cycle->Close(), 0) << cycle->Ending().toStdString();
}

class ScaleTwo : public testing::Test {
protected:
    void SetUp() override { Compositor().SetScale(2); }
    void TearDown() override { Compositor().SetScale(1); }
};

TEST_F(ScaleTwo, TheWindowKeepsItsSizeAndIsDrawnWithTheFinerPixels)
{
    auto cycle = StartNative("shapecycle");
    EXPECT_EQ(cycle->Frame().size(), shapecycle::Window().frame.size());
    QString missing;
    ASSERT_TRUE(Eventually([&] { return (missing = shapecycle::MissingAtScaleTwo(cycle->Grab())).isEmpty(); }))
        << missing.toStdString();
    // The pointer goes in the window's own units.
    cycle->Click(shapecycle::OnButton().x(), shapecycle::OnButton().y());
    const QRect figure = shapecycle::FigureAtScaleTwo();
    EXPECT_TRUE(Eventually([&] { return cycle->Grab().pixelColor(figure.center().x(), figure.top()) != kBlack; }));
    EXPECT_EQ(cycle->Close(), 0) << cycle->Ending().toStdString();
}

}
