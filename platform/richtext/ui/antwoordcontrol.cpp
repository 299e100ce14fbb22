/*
 * Turns a stored document object into a live widget and reads the widget's state back into such an
 * object. Creation picks the widget by the object's kind and then applies name, size, enabled
 * state and colour to whichever was made. Reading goes by the widget's class instead, and looks at
 * the kind only to tell checkable buttons from plain ones. A kind added to the first half
 * therefore needs a matching class in the second, or its content isn't read back.
 */
#include "platform/richtext/ui/antwoordcontrol.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "platform/getalspinbox.h"
#include "platform/richtext/ui/enqcontrols.h"
#include "platform/richtext/ui/mycombo.h"
#include "platform/richtext/ui/objecttekening.h"
#include "platform/richtext/ui/simplelabel.h"
#include "platform/richtext/ui/wavbutton.h"

namespace {

// Fields and controls take the colour as their writing ground, the rest as
// their face.
void zetkleur(QWidget* w, const QColor& kleur, bool invulveld)
{
    // An invalid colour means none was set, and the widget keeps its own palette.
    if (!kleur.isValid())
        return;
    QPalette p = w->palette();
    if (invulveld) {
        p.setColor(QPalette::Base, kleur);
    } else {
        p.setColor(QPalette::Window, kleur);
        p.setColor(QPalette::Button, kleur);
        // Without this a plain child widget doesn't paint its Window colour and its parent shows
        // through.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

QWidget* maakcontrol(const tdocumentobject& o, QWidget* ouder)
{
    QWidget* w = nullptr;
    bool invulveld = false;
    switch (o.soort) {
    case tobjectsoort::edit: {
        auto* e = new QLineEdit(ouder);
        e->setText(o.tekst);
        // setText leaves the cursor at the end; moving it to 0 shows the start of a text longer
        // than the field.
        e->setCursorPosition(0);
        w = e;
        invulveld = true;
        break;
    }
    case tobjectsoort::enqedit: {
        auto* e = new TenqEdit(ouder);
        e->settipe(o.tipe);
        e->setText(o.tekst);
        e->setCursorPosition(0);
        w = e;
        invulveld = true;
        break;
    }
    case tobjectsoort::enqtrackbar: {
        auto* s = new QSlider(Qt::Horizontal, ouder);
        // The limits may be stored in either order: 10 and 0 give the range 0 to 10. The range
        // goes before the value, because a slider clamps its value to the range it has; 250 would
        // end as 99 under the default range.
        s->setRange(qMin(o.minimum, o.maximum), qMax(o.minimum, o.maximum));
        s->setValue(o.stand);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(tikafstand(o));
        w = s;
        break;
    }
    case tobjectsoort::enqspinedit: {
        auto* s = new tgeheelspinbox(ouder);
        s->setRange(qMin(o.minimum, o.maximum), qMax(o.minimum, o.maximum));
        s->setValue(o.stand);
        w = s;
        invulveld = true;
        break;
    }
    case tobjectsoort::enqmemo:
    case tobjectsoort::memo: {
        auto* m = new QPlainTextEdit(ouder);
        m->setPlainText(o.tekst);
        w = m;
        invulveld = true;
        break;
    }
    case tobjectsoort::combobox:
    case tobjectsoort::enqcombobox: {
        auto* c = new TMyComboBox(ouder);
        // The stored index goes in before the items, as a document read
        // would deliver it; the loading protocol shows it all the same.
        c->beginladen();
        c->setItemIndex(o.itemindex);
        c->addItems(o.items);
        c->Loaded();
        w = c;
        invulveld = true;
        break;
    }
    case tobjectsoort::label: {
        auto* l = new TLMDSimpleLabel(ouder);
        l->setText(o.tekst);
        w = l;
        break;
    }
    case tobjectsoort::checkbox: {
        auto* c = new QCheckBox(o.tekst, ouder);
        c->setChecked(o.aangevinkt);
        w = c;
        break;
    }
    case tobjectsoort::radiobutton: {
        auto* r = new QRadioButton(o.tekst, ouder);
        r->setChecked(o.aangevinkt);
        w = r;
        break;
    }
    case tobjectsoort::bitbtn:
        w = new QPushButton(o.tekst, ouder);
        break;
    case tobjectsoort::wavbutton: {
        auto* b = new TWavButton(ouder);
        b->setText(o.tekst);
        b->zetgeladen(o.bestandsnaam, o.muziek);
        w = b;
        break;
    }
    case tobjectsoort::geen:
        // No widget exists for this kind, so the shared steps below, which use w, have to be
        // skipped. Callers must expect null.
        return nullptr;
    }
    w->setObjectName(o.naam);
    w->resize(objectmaat(o));
    w->setEnabled(o.ingeschakeld);
    zetkleur(w, o.kleur, invulveld);
    return w;
}

// Overwrites only what the widget can tell; colour, limits and name stay as they are in o, so o
// should be the object the widget was made from. A null widget leaves o untouched.
void leescontrolstaat(const QWidget* w, tdocumentobject& o)
{
    if (!w)
        return;
    o.ingeschakeld = w->isEnabled();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        o.tekst = e->text();
    } else if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        o.tekst = m->toPlainText();
    } else if (auto* s = qobject_cast<const QSlider*>(w)) {
        o.stand = s->value();
    } else if (auto* s = qobject_cast<const QSpinBox*>(w)) {
        o.stand = s->value();
    } else if (auto* c = qobject_cast<const TMyComboBox*>(w)) {
        o.itemindex = c->ItemIndex();
        // The list is rebuilt from the widget; without clearing it first, each read would append
        // the items again.
        o.items.clear();
        for (int i = 0; i < c->count(); ++i)
            o.items << c->itemText(i);
    } else if (auto* l = qobject_cast<const TLMDSimpleLabel*>(w)) {
        o.tekst = l->text();
    } else if (auto* b = qobject_cast<const TWavButton*>(w)) {
        o.tekst = b->text();
        o.bestandsnaam = b->FileName();
        o.muziek = b->geluid();
        // Disabled only for as long as its sound plays.
        o.ingeschakeld = o.ingeschakeld || b->speelt();
    } else if (auto* k = qobject_cast<const QAbstractButton*>(w)) {
        // Check boxes, radio buttons and plain buttons.
        o.tekst = k->text();
        // Plain buttons end up in this branch too, and for them the stored check state is left
        // alone.
        if (o.soort == tobjectsoort::checkbox || o.soort == tobjectsoort::radiobutton)
            o.aangevinkt = k->isChecked();
    }
}
