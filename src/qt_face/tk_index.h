// A text position as the face's callers write it: a number such as 0, or a text such as "end".
#pragma once

#include <QString>
#include <variant>

namespace qt_face {

class TkIndex {
public:
    TkIndex(int number) : _value(number) {}              // implicit, as in insert(0, ...)
    TkIndex(const char* text) : _value(QString(text)) {}  // implicit, as in delete_(0, "end")
    TkIndex(QString text) : _value(std::move(text)) {}  

    bool is_number(int number) const {
        const int* held = std::get_if<int>(&_value);
        return held && *held == number;
    }
    bool is_text(const QString& text) const {
        const QString* held = std::get_if<QString>(&_value);
        return held && *held == text;
    }

private:
    std::variant<int, QString> _value;
};

}  // namespace qt_face
