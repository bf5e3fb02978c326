// SPDX-License-Identifier: MIT
#include "ui/program/LayoutPlaces.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace {

// A JSON value with where it and its members' keys start.
struct Node {
    // Where the value's first character stands, past the white space before it.
    qsizetype offset { 0 };
    QString text;
    // Runs in step with members: keys[i] is the key of members[i], with the offset of its opening
    // quote. Value() appends to both in the same round.
    std::vector<std::pair<QString, qsizetype>> keys;
    std::vector<Node> members;
    std::vector<Node> items;

    // Null where there is no such key, and so for any value that is not an object, whose keys are
    // empty.
    const Node* Member(const QString& key) const
    {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].first == key)
                return &members[i];
        }
        return nullptr;
    }
};

class Scanner {
public:
    explicit Scanner(const QByteArray& data)
        : data_(data)
    {
    }

    Node Value()
    {
        Space();
        Node node;
        node.offset = at_;
        if (Peek() == '{') {
            ++at_;
            // Peek() gives '\0' at the end of the data, which is no closing brace, so the size
            // test is what ends the loop on text cut short.
            for (Space(); Peek() != '}' && at_ < data_.size(); Space()) {
                Space();
                const qsizetype keyAt = at_;
                const QString key = String();
                Space();
                ++at_; // the colon
                node.keys.emplace_back(key, keyAt);
                node.members.push_back(Value());
                Space();
                if (Peek() == ',')
                    ++at_;
            }
            // May step past the end where the brace is missing; Peek() and Space() check the bound
            // before they read.
            ++at_;
        } else if (Peek() == '[') {
            ++at_;
            for (Space(); Peek() != ']' && at_ < data_.size(); Space()) {
                node.items.push_back(Value());
                Space();
                if (Peek() == ',')
                    ++at_;
            }
            ++at_;
        } else if (Peek() == '"') {
            node.text = String();
        } else {
            // A number, true, false or null; at least one character, so that the scan
            // goes on whatever the data.
            do
                ++at_;
            while (at_ < data_.size() && !QByteArray(",]} \t\r\n").contains(data_[at_]));
        }
        return node;
    }

private:
    char Peek() const { return at_ < data_.size() ? data_[at_] : '\0'; }
    void Space()
    {
        while (at_ < data_.size() && QByteArray(" \t\r\n").contains(data_[at_]))
            ++at_;
    }
    // A string, its escapes decoded by Qt's own parser.
    QString String()
    {
        const qsizetype start = at_++;
        // A backslash takes the next character with it, so that an escaped quote does not end the
        // string: "a\"b" is read as six characters, quotes included.
        while (at_ < data_.size() && data_[at_] != '"')
            at_ += data_[at_] == '\\' ? 2 : 1;
        ++at_;
        // The brackets make the string an array, since Qt's parser may refuse a bare value as a
        // document. What it cannot parse comes out as an empty string.
        return QJsonDocument::fromJson("[" + data_.mid(start, at_ - start) + "]").array().at(0).toString();
    }

    const QByteArray& data_;
    qsizetype at_ { 0 };
};

// The object's members as places under prefix, and the members of members (a Font's).
void AddMembers(std::map<QString, qsizetype>& places, const Node& node, const QString& prefix)
{
    // A Font with a Name in Button1 gives "Button1.Font" and "Button1.Font.Name", each at its key.
    // Items of an array are not entered: the recursion follows keys only.
    for (size_t i = 0; i < node.keys.size(); ++i) {
        const QString place = prefix + "." + node.keys[i].first;
        places.insert_or_assign(place, node.keys[i].second);
        AddMembers(places, node.members[i], place);
    }
}

}

std::map<QString, qsizetype> LayoutPlaces(const QByteArray& data)
{
    const Node root = Scanner(data).Value();
    std::map<QString, qsizetype> places { { "top level", root.offset } };
    const Node* name = root.Member("name");
    const QString window = name ? name->text : QString();
    AddMembers(places, root, window);
    if (const Node* controls = root.Member("controls")) {
        for (size_t i = 0; i < controls->items.size(); ++i) {
            const Node& control = controls->items[i];
            // Counted from 0, and set for a control without a name too, which has no other place.
            places.insert_or_assign(QString("controls[%1]").arg(i), control.offset);
            if (const Node* controlName = control.Member("name")) {
                // A second control of a name is the one a message names.
                places.insert_or_assign(controlName->text, control.offset);
                AddMembers(places, control, controlName->text);
            }
        }
    }
    return places;
}

QString LineColumn(const QByteArray& data, qsizetype offset)
{
    const QByteArray before = data.left(offset);
    const qsizetype line = before.count('\n') + 1;
    // On the first line lastIndexOf gives -1, so the column is offset + 1. For offset 4 with a
    // line break at 1, the line starts at 2 and the result is "2:3".
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QString("%1:%2").arg(line).arg(column);
}
