/*
 * Builds a window's controls from a table of ControlSpec rows. BuildControls walks the table in
 * order. For each row it expands "%1" in the name and caption, shifts the place by the block
 * offset, and passes the row to Make, which constructs the widget of the target's kind and applies
 * the properties only that kind has. BuildControls then applies what every kind shares: font, text
 * colour, disabled colour, the scroll bar's start position, and enabled and visible state. Finally
 * it writes the control into its target and group and collects it for the caller.
 */
#include "platform/Layout.h"

namespace vindra {

namespace {

// "%1" is replaced literally: QString::arg would read "%11" in "L%11" as
// place marker 11 and so drop the digit that follows the block's number.
QString ForBlock(const QString& text, const BlockOffset& offset) {
    // Number 0 is the default BlockOffset, so a table built without a block keeps "%1" as written.
    // With Number 3, "L%11" becomes "L31".
    if (offset.Number == 0 || !text.contains("%1")) return text;
    return QString(text).replace("%1", QString::number(offset.Number));
}

void ApplyFont(QWidget* w, const ControlSpec& s) {
    // With neither set, the widget keeps its own font. Otherwise only the attributes given change,
    // so a bold-only row keeps the form's size.
    if (s.PixelSize == 0 && !s.IsBold) return;
    QFont f = w->font();
    if (s.PixelSize != 0) f.setPixelSize(s.PixelSize);
    if (s.IsBold) f.setBold(*s.IsBold);
    w->setFont(f);
}

// The text colour in the role the kind of control draws its text with.
void ApplyInk(QWidget* w, ControlKind kind, const QColor& c) {
    QPalette p = w->palette();
    // Edit-like kinds draw their text in the Text role and buttons in ButtonText. Labels and the
    // other kinds use WindowText, so an ink colour on a shape or panel only sets that role.
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::SpinEdit:
    case ControlKind::Memo:
    case ControlKind::StringGrid: p.setColor(QPalette::Text, c); break;
    case ControlKind::Button: p.setColor(QPalette::ButtonText, c); break;
    default: p.setColor(QPalette::WindowText, c); break;
    }
    w->setPalette(p);
}

void ApplyGreyInk(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    // Only the Disabled group is changed, so the normal ink is untouched. Both roles are set
    // because a control draws its text in one or the other.
    p.setColor(QPalette::Disabled, QPalette::WindowText, c);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c);
    w->setPalette(p);
}

// Returns nullptr only for a kind value outside the switch; BuildControls then skips the row.
QWidget* Make(QWidget* parent, const ControlSpec& s, const QString& name, const QString& caption, int left, int top) {
    const int w = s.Width, h = s.Height;
    switch (s.Target.Kind()) {
    case ControlKind::Label: {
        auto* l = new Label(parent, name, left, top, w, h, caption);
        if (s.FillColor) l->SetColor(*s.FillColor);
        if (s.Alignment) l->setAlignment(*s.Alignment);
        // The row default of -1 leaves the label's indent untouched.
        if (s.IndentPixels >= 0) l->setIndent(s.IndentPixels);
        return l;
    }
    case ControlKind::Shape: {
        auto* shape = new Shape(parent, name, left, top, w, h, s.ShapeKind);
        if (s.FillColor) shape->SetBrush(*s.FillColor);
        if (s.PenColor) shape->SetPen(*s.PenColor);
        // Frame() clears HasBrush, so a framed shape is drawn hollow even if a fill colour was
        // also given.
        if (!s.HasBrush) shape->SetNoBrush(true);
        return shape;
    }
    case ControlKind::Button: {
        auto* b = new Button(parent, name, left, top, w, h, caption);
        if (s.IsDefault) b->setDefault(true);
        return b;
    }
    case ControlKind::CheckBox: return new CheckBox(parent, name, left, top, w, h, caption);
    case ControlKind::RadioButton: return new RadioButton(parent, name, left, top, w, h, caption);
    case ControlKind::Edit: {
        auto* e = new Edit(parent, name, left, top, w, h, caption);
        if (s.Alignment) e->setAlignment(*s.Alignment);
        if (s.MaxChars > 0) e->setMaxLength(s.MaxChars);
        return e;
    }
    case ControlKind::SpinEdit: return new SpinEdit(parent, name, left, top, w, h, s.Min, s.Max, s.Value, s.LargeStep);
    case ControlKind::SpinButton: return new SpinButton(parent, name, left, top, w, h);
    case ControlKind::ScrollBar:
        // The orientation follows the shape: 200×17 gives a horizontal bar, 17×200 a vertical one,
        // and a square one is horizontal.
        return new ScrollBar(parent, name, left, top, w, h, w >= h ? Qt::Horizontal : Qt::Vertical, s.Min, s.Max,
                             s.LargeStep);
    case ControlKind::Memo: {
        auto* m = new Memo(parent, name, left, top, w, h, s.IsReadOnly);
        if (s.ScrollPolicy) m->setVerticalScrollBarPolicy(*s.ScrollPolicy);
        if (!caption.isEmpty()) m->SetText(caption);
        return m;
    }
    case ControlKind::StringGrid: return new StringGrid(parent, name, left, top, w, h, s.Columns, s.Rows);
    case ControlKind::Panel: {
        auto* p = new QWidget(parent);
        Place(p, name, left, top, w, h);
        if (s.FillColor) {
            QPalette pal = p->palette();
            pal.setColor(QPalette::Window, *s.FillColor);
            p->setPalette(pal);
            // A plain QWidget does not paint its Window colour unless it fills its background
            // itself.
            p->setAutoFillBackground(true);
        }
        return p;
    }
    }
    return nullptr;
}

}  // namespace

std::vector<QWidget*> BuildControls(QWidget* parent, const std::vector<ControlSpec>& table, BlockOffset offset) {
    std::vector<QWidget*> made;
    // Most rows make one control, so the table's size is reserved for the returned list.
    made.reserve(table.size());
    for (const ControlSpec& s : table) {
        // Name and caption get the block number, and the place is moved by the block offset. A
        // block at Dx 0, Dy 120 puts a row's Top of 10 at 130.
        QWidget* w = Make(parent, s, ForBlock(s.Name, offset), ForBlock(s.Caption, offset), s.Left + offset.Dx,
                          s.Top + offset.Dy);
        if (!w) continue;
        ApplyFont(w, s);
        // The kind, not the widget's class, chooses the palette role, so a Panel row's ink goes to
        // WindowText.
        if (s.InkColor) ApplyInk(w, s.Target.Kind(), *s.InkColor);
        if (s.GreyColor) ApplyGreyInk(w, *s.GreyColor);
        // The range is set; the value is the designed start position.
        if (s.Target.Kind() == ControlKind::ScrollBar) static_cast<ScrollBar*>(w)->SetPosition(s.Value);
        // Disabling and hiding come after the colours, so a control made disabled already shows
        // its grey ink.
        if (!s.IsEnabled) w->setEnabled(false);
        if (!s.IsVisible) w->hide();
        // A target made from a bare kind has no member to fill, so Assign does nothing for it.
        s.Target.Assign(w);
        if (s.Group) s.Group->push_back(w);
        made.push_back(w);
    }
    return made;
}

}  // namespace vindra
