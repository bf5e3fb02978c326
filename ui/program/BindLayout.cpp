// SPDX-License-Identifier: MIT
// bind_layout LAYOUT RESOURCE OUTPUT [HEADER...]: reads the stored layout LAYOUT, which
// the program knows by the name RESOURCE, with the library's own reader, as a program
// reading it at run time would. Where the reader refuses it, prints its message as "LAYOUT:line:column: ..."
// and fails. Otherwise writes OUTPUT, the layout's binding to the window class: the
// description the reader made of it, compiled into the program, which its start applies
// as the reader does; for each control and handler the layout names, a check the
// compiler makes of the class, whose message names the layout's place, and the line
// that binds it. The window's HEADERs
// are searched for fields of a control kind the layout lacks, each named and failed.
#include "ui/controls/ControlKinds.h"
#include "ui/controls/Form.h"
#include "ui/core/HandlerTable.h"
#include "ui/core/LayoutError.h"
#include "ui/layout/LayoutReader.h"
#include "ui/program/BindingSource.h"
#include "ui/program/LayoutPlaces.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {

void Print(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// The reader's message "RESOURCE: place: what" as LAYOUT:line:column: place: what.
QString Located(const QString& message, const QString& resource, const QString& layout, const QByteArray& data)
{
    QString rest = message.startsWith(resource + ": ") ? message.mid(resource.size() + 2) : message;
    static const QRegularExpression syntax("^line (\\d+), column (\\d+): (.*)$");
    if (const auto match = syntax.match(rest); match.hasMatch())
        return layout + ":" + match.captured(1) + ":" + match.captured(2) + ": " + match.captured(3);
    QString position = "1:1";
    qsizetype longest = -1;
    for (const auto& [place, offset] : LayoutPlaces(data)) {
        if (place.size() > longest && rest.startsWith(place + ": ")) {
            longest = place.size();
            position = LineColumn(data, offset);
        }
    }
    return layout + ":" + position + ": " + rest;
}

// Public fields of a control kind declared in a header, "TButton* Button1 {};" and
// "TCheckBox *CheckBox1 {}, *CheckBox2 {};", that no control of the layout is named
// for; a control of the name but of another kind the compiler names. What a class keeps
// privately (a control it points at for a while) is its own business.
bool FieldsWithoutControls(const QString& header, const BindingSource& binding, const QString& layout)
{
    QFile file(header);
    if (!file.open(QIODevice::ReadOnly)) {
        Print(header + ": cannot read the window's header: " + file.errorString());
        return false;
    }
    static const QRegularExpression declaration("^\\s*(" + ControlKinds::Names().join('|') + ")\\s*\\*(.*);\\s*(//.*)?$");
    static const QRegularExpression name("\\*?\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(\\{\\s*\\}|=\\s*nullptr)?\\s*$");
    static const QRegularExpression access("^\\s*(public|protected|private)\\s*:");
    static const QRegularExpression type("^\\s*(class|struct)\\s+[A-Za-z_][A-Za-z0-9_]*[^;]*$");
    bool clean = true;
    bool isPublic = true;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (const auto label = access.match(lines[n]); label.hasMatch())
            isPublic = label.captured(1) == "public";
        else if (const auto opened = type.match(lines[n]); opened.hasMatch())
            isPublic = opened.captured(1) == "struct";
        const auto match = declaration.match(lines[n]);
        if (!isPublic || !match.hasMatch())
            continue;
        const QString kind = match.captured(1);
        for (const QString& part : match.captured(2).split(',')) {
            const auto field = name.match(part);
            if (!field.hasMatch() || binding.HasControl(field.captured(1)))
                continue;
            const QString fieldName = field.captured(1);
            Print(QString("%1:%2:%3: %4: the window's field %4 (%5) has no control in the layout %6")
                      .arg(header)
                      .arg(n + 1)
                      .arg(lines[n].indexOf(fieldName) + 1)
                      .arg(fieldName, kind, layout));
            clean = false;
        }
    }
    return clean;
}

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: bind_layout LAYOUT RESOURCE OUTPUT [HEADER...]\n", stderr);
        return 2;
    }
    // The controls are the library's widgets, made where no display is. Qt's warnings
    // on the build machine's settings are none of the build's business; why it cannot
    // go on is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            Print("bind_layout: " + message);
    });
    QApplication application(argc, argv);
    const QString layout = QString::fromLocal8Bit(argv[1]);
    const QString resource = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);

    QFile file(layout);
    if (!file.open(QIODevice::ReadOnly)) {
        Print(layout + ": cannot read the layout: " + file.errorString());
        return 1;
    }
    const QByteArray data = file.readAll();
    // Read once the reader has parsed the layout.
    std::optional<std::map<QString, qsizetype>> places;
    const auto at = [&](const QString& place) {
        if (!places)
            places = LayoutPlaces(data);
        const auto it = places->find(place);
        return layout + ":" + LineColumn(data, it == places->end() ? 0 : it->second) + ": " + place;
    };
    BindingSource binding(resource, QFileInfo(layout).completeBaseName());
    HandlerTable handlers;
    QString refused;
    handlers.TakeEvery([&](const QString& name, bool mouse, const QString& place) {
        if (binding.AddHandler(name, mouse, at(place)) || !refused.isEmpty())
            return;
        const QString word = BindingSource::NotAMember(name);
        refused = place + ": " + (word.isEmpty() ? "unknown handler '" + name + "'" : word);
    });
    TForm form(nullptr);
    LayoutDescription description;
    try {
        description = LayoutReader(form, ControlKinds::Table(), handlers, resource).Read(data);
    } catch (const ELayoutError& error) {
        Print(Located(QString::fromUtf8(error.what()), resource, layout, data));
        return 1;
    }
    if (!refused.isEmpty()) {
        Print(Located(refused, resource, layout, data));
        return 1;
    }
    for (const auto& control : description.controls) {
        if (const QString word = BindingSource::NotAMember(control.name); !word.isEmpty()) {
            Print(at(control.name) + ": " + word);
            return 1;
        }
        binding.AddControl(control.name, QLatin1String(ControlKinds::Table()[control.kind].name), at(control.name));
    }
    // The binding hands the handlers over in the order the description names them.
    std::vector<std::pair<QString, bool>> named;
    for (const StoredHandler& handler : description.handlers)
        named.emplace_back(handler.name, handler.mouse);
    if (!binding.HandlersAre(named)) {
        Print("bind_layout: " + layout + ": the handlers' order differs from the reader's");
        return 1;
    }
    // The description numbers only the kinds the layout names, so that the program links
    // no other.
    const auto table = ControlKinds::Table();
    std::vector<int> numbered(table.size(), -1);
    for (const auto& control : description.controls)
        numbered[control.kind] = 0;
    QStringList kinds;
    for (std::size_t kind = 0; kind < table.size(); ++kind) {
        if (numbered[kind] == 0) {
            numbered[kind] = int(kinds.size());
            kinds << QLatin1String(table[kind].name);
        }
    }
    for (auto& control : description.controls)
        control.kind = numbered[control.kind];
    binding.SetKinds(kinds);
    binding.SetDescription(EncodeLayout(description));
    bool clean = true;
    for (int i = 4; i < argc; ++i)
        clean = FieldsWithoutControls(QString::fromLocal8Bit(argv[i]), binding, layout) && clean;
    if (!clean)
        return 1;

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(binding.Text().toUtf8()) < 0 || !out.commit()) {
        Print(output + ": cannot write the binding: " + out.errorString());
        return 1;
    }
    return 0;
}
