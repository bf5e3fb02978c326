// SPDX-License-Identifier: MIT
#include "LayoutPreview.h"

#include "ui/app/Application.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

// desktopui-preview FILE.json: the window a program builds from the layout, drawn again
// after each save of the file, until it is closed.
int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-') {
        const bool help = argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
        std::fputs("usage: desktopui-preview FILE.json\n", help ? stdout : stderr);
        return help ? 0 : 1;
    }
    TApplication application(argv[0]);
    application.Initialize();
    int status = 0;
    {
        LayoutPreview preview(QString::fromLocal8Bit(argv[1]));
        preview.ReportPaints(!qEnvironmentVariableIsEmpty("DESKTOPUI_PREVIEW_PAINTS"));
        preview.Start();
        status = QApplication::exec();
    }
    return application.Finish(status);
}
