// SPDX-License-Identifier: MIT
// The layouts a window reads when it is built, from a file: by path, or bound to its
// class by name. Apart from the window, so that a program whose layout is compiled in
// links no reader and no kind it does not name.
#include "ui/controls/ControlKinds.h"
#include "ui/controls/Form_p.h"
#include "ui/controls/LayoutBinding_p.h"
#include "ui/core/LayoutError.h"
#include "ui/layout/LayoutReader.h"

#include <QFile>

namespace {

// Messages name the path as the program gave it, a resource's ":/" included, so that
// it reads as the resource it is and not as a file beside the program.
QByteArray ReadLayoutFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ELayoutError(path + ": cannot read the layout: " + file.errorString());
    return file.readAll();
}

// A layout read at run time: read and checked, then applied as a compiled-in one is,
// its fields bound by name.
void ReadAndApply(TForm& form, const QByteArray& data, const QString& file, const HandlerTable& handlers,
    const std::vector<FieldBinding>* fields)
{
    const auto kinds = ControlKinds::Table();
    const LayoutDescription layout = fields ? LayoutReader(form, kinds, handlers, *fields, file).Read(data)
                                            : LayoutReader(form, kinds, handlers, file).Read(data);
    std::vector<HandlerTable::Handler> events;
    for (const StoredHandler& handler : layout.handlers) {
        const HandlerTable::Handler* published = handlers.Find(handler.name);
        if (published)
            events.push_back(*published);
        else if (handler.mouse)
            events.emplace_back(TMouseEvent());
        else
            events.emplace_back(TNotifyEvent());
    }
    ApplyLayout(form, EncodeLayout(layout), ControlKinds::Makers(), events,
        [&](std::span<TControl* const>) {
            if (fields) {
                for (const FieldBinding& field : *fields)
                    field.bind(form.FindComponent(field.name));
            }
        },
        false);
}

}

void TForm::LoadLayout(const QString& path)
{
    ReadLayout(*this, ReadLayoutFile(path), path);
}

LayoutBinding::LayoutBinding(const QString& path)
    : d(std::make_unique<Private>())
{
    d->path = path;
    d->readAtRunTime = [](TForm& form, const LayoutBinding& layout) {
        ReadAndApply(form, ReadLayoutFile(layout.d->path), layout.d->path, layout.d->handlers, &layout.d->fields);
    };
}

void ReadLayout(TForm& form, const QByteArray& data, const QString& file)
{
    ReadAndApply(form, data, file, form.d->handlers, &form.d->fields);
}

void ReadLayoutAlone(TForm& form, const QByteArray& data, const QString& file)
{
    HandlerTable everyName;
    everyName.TakeEvery([](const QString&, bool, const QString&) { });
    ReadAndApply(form, data, file, everyName, nullptr);
}
