#pragma once
// A combo box whose chosen item survives saving and reading a document.
// While a document is read its index may arrive before its items, so the
// index is held during loading and applied when loading ends.
#include <QComboBox>

class TMyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TMyComboBox(QWidget* parent = nullptr);

    // While loading: the held index; otherwise the box's own (-1: no choice).
    int ItemIndex() const;
    // While loading the index is only held; otherwise it is shown at once.
    // An index outside the items means no choice.
    void setItemIndex(int index);

    // Starts loading: an index set from now on is held until `Loaded`.
    void beginladen();
    // Ends loading: the items are in place, the held index is shown. A held
    // -1 shows no choice, also when adding the items selected the first one.
    void Loaded();
    bool isladend() const { return laden_; }

private:
    int gehouden_ = -1;
    bool laden_ = false;
};
