#include "toolkit/controls.h"

#include "toolkit/picturelayout.h"
#include "toolkit/solution.h"
#include "toolkit/zoom.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <typeinfo>

namespace {
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* box, int limit, std::function<void()> onCut)
        : QValidator(box), box_(box), limit_(limit), onCut_(std::move(onCut)), shown_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t; });
    }
    int limit() const { return limit_; }

    // An edit may always make a text shorter than the one shown before it. What the pupil
    // types or pastes past the limit is cut: the text up to the caret (the end of what was
    // inserted) keeps its first characters, the text after the caret stays.
    State validate(QString& input, int& caret) const override {
        // A text written by the program (setText leaves nothing to undo) shows whole.
        if (input.size() <= limit_ || input.size() < shown_.size() || !box_->isUndoAvailable())
            return Acceptable;
        // An insertion into a longer computed value is refused, not cut.
        if (shown_.size() > limit_)
            return Invalid;
        const qsizetype after = input.size() - caret;
        qsizetype keep = limit_ - after;
        if (keep > 0 && input[keep - 1].isHighSurrogate() && input[keep].isLowSurrogate())
            --keep; // never half a character
        input = input.left(keep) + input.right(after);
        caret = int(keep);
        if (onCut_)
            onCut_();
        return Acceptable;
    }

private:
    QLineEdit* box_;
    int limit_;
    std::function<void()> onCut_;
    QString shown_;
};

QPalette::ColorRole textRole(const QWidget* control) {
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
        qobject_cast<const QTextEdit*>(control))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton*>(control))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}
} // namespace

QColor textColor(const QWidget* control) {
    return control->palette().color(textRole(control));
}

void setTextColor(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
    p.setColor(textRole(control), color);
    control->setPalette(p);
}

void resetTextColor(QWidget* control) {
    setTextColor(control, Colors::Black);
}

QFont normalFont(double pointSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont windowFont(double pointSize, bool bold) {
    QFont f = normalFont(pointSize, bold);
    f.setPointSizeF(Zoom::scaledPoints(pointSize));
    return f;
}

// The dynamic type, not the meta-object: a subclass without its own meta-object is still no
// plain control.
bool isPlainLabel(const QWidget* control) {
    return typeid(*control) == typeid(QLabel);
}

bool isPlainTextBox(const QWidget* control) {
    return typeid(*control) == typeid(QLineEdit) || typeid(*control) == typeid(QPlainTextEdit);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QRect& place, Qt::Alignment alignment,
                 const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    setNormalPlace(label, place);
    label->setAlignment(alignment);
    setNormalFont(label, font);
    setTextColor(label, Colors::Black);
    return label;
}

void setTypingLimit(QLineEdit* box, int limit, std::function<void()> onCut) {
    delete box->validator();
    box->setValidator(new TypingLimit(box, limit, std::move(onCut)));
    // The limit is the validator's; Qt's own would cut pastes and written values silently.
    box->setMaxLength(std::numeric_limits<int>::max());
}

int typingLimit(const QLineEdit* box) {
    if (const auto* v = dynamic_cast<const TypingLimit*>(box->validator()))
        return v->limit();
    return box->maxLength();
}

namespace {
constexpr double kSmallestReadablePoints = 7;

// A computed value's fit gives way to the control's normal look at the zoom in force.
void restoreNormalLook(QWidget* control) {
    const NormalLook* look = normalLookOf(control);
    if (!look || !look->holdsComputedValue)
        return;
    setHoldsComputedValue(control, false);
    showNormalLook(control, Zoom::factor());
}

// What the control's frame and margins take of its width.
int margins(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QMargins m = box->textMargins();
        return box->width() - r.width() + m.left() + m.right() + 6; // the caret and its padding
    }
    return control->width() - control->contentsRect().width();
}

// A computed text shows whole: from the control's normal look at the zoom in force, its font
// shrinks, down to a readable size, until the text fits; where even that is too wide, the
// control widens about its centre, within its window. A text that fits changes nothing.
void fitWhole(QWidget* control, const QString& text) {
    showNormalLook(control, Zoom::factor());
    setHoldsComputedValue(control, true);
    const QFont normal = control->font();
    const int room = control->width() - margins(control);
    const double smallest = Zoom::scaledPoints(kSmallestReadablePoints);
    QFont f = normal;
    while (f.pointSizeF() > smallest && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(std::max(smallest, f.pointSizeF() - 0.5));
    if (f == normal)
        return;
    control->setFont(f);
    const int needed = QFontMetrics(f).horizontalAdvance(text) + margins(control);
    const QWidget* parent = control->parentWidget();
    if (needed <= control->width() || !parent)
        return;
    QRect wider = control->geometry();
    const int width = std::min(needed, parent->width());
    wider.setLeft(wider.center().x() - width / 2);
    wider.setWidth(width);
    wider.moveLeft(std::clamp(wider.left(), 0, parent->width() - width));
    control->setGeometry(wider);
    control->raise();
}
} // namespace

void writeComputed(QLineEdit* box, const QString& text, Solution::Kind kind) {
    Solution::write(box, text, kind, [text](QWidget* control) {
        auto* box = static_cast<QLineEdit*>(control);
        box->setText(text);
        fitWhole(box, text);
        box->setCursorPosition(0);
    });
}

void writeComputed(QLabel* label, const QString& text) {
    Solution::write(label, text, Solution::Kind::Line, [text](QWidget* control) {
        auto* label = static_cast<QLabel*>(control);
        label->setText(text);
        fitWhole(label, text);
    });
}

void refitComputed(QWidget* control) {
    if (auto* box = qobject_cast<QLineEdit*>(control))
        fitWhole(box, box->text());
    else if (auto* label = qobject_cast<QLabel*>(control))
        fitWhole(label, label->text());
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QRect& place, int limit,
                      Qt::Alignment alignment, const QFont& font) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    setNormalPlace(box, place);
    setTypingLimit(box, limit);
    // Whatever changes the text (typing, clearing, a new computation) ends a shrunk font.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { restoreNormalLook(box); });
    box->setAlignment(alignment);
    setNormalFont(box, font);
    setTextColor(box, Colors::Black);
    return box;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QRect& place,
                       const QString& caption, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    setNormalPlace(button, place);
    setNormalFont(button, font);
    return button;
}

QLabel* addLabel(QWidget* parent, const QString& name, Qt::Alignment alignment, const QFont& font) {
    QLabel* label = addLabel(parent, name, QRect(), alignment, font);
    placeControl(label, name);
    return label;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, int limit, Qt::Alignment alignment,
                      const QFont& font) {
    QLineEdit* box = addTextBox(parent, name, QRect(), limit, alignment, font);
    placeControl(box, name);
    return box;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QFont& font) {
    QPushButton* button = addButton(parent, name, QRect(), caption, font);
    placeControl(button, name);
    return button;
}

void placeControl(QWidget* control, const QString& name) {
    control->setObjectName(name);
    if (QWidget* parent = control->parentWidget())
        setNormalPlaceInPicture(control, normalPlaceInPicture(parent, name));
}
