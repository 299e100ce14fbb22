#include "platform/richtext/ui/mycombo.h"

TMyComboBox::TMyComboBox(QWidget* parent) : QComboBox(parent) {}

int TMyComboBox::ItemIndex() const { return laden_ ? gehouden_ : currentIndex(); }

void TMyComboBox::setItemIndex(int index)
{
    if (laden_) {
        gehouden_ = index;
        return;
    }
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TMyComboBox::beginladen()
{
    laden_ = true;
    gehouden_ = -1;
}

void TMyComboBox::Loaded()
{
    if (!laden_)
        return;
    laden_ = false;
    // Qt selects the first item when items go into an empty box; a stored
    // "nothing chosen" must stay nothing chosen.
    setItemIndex(gehouden_);
}
