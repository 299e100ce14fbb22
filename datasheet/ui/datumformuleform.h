#pragma once
// "Omzetten tekst": the texts of a text variable become day numbers from a
// start date, the labels of a categorical variable, or whether they contain
// a search text. Each page can design its target on the spot.
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class tsetup;
class tvariabele;

class Tdatumformuleform : public QDialog {
public:
    explicit Tdatumformuleform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    // Told when a new target variable restructured the data set, so that
    // the window behind, which goes on drawing, lets go of the old objects.
    std::function<void()> naherstructureren;
    // For the script window: only the date page, whose OK gives the line
    // without converting anything.
    bool alleenregel = false;

    // One source and one target per page (not owned; found again after a
    // new variable restructured the data set).
    tvariabele *bron1 = nullptr, *doel1 = nullptr;  // dates
    tvariabele *bron2 = nullptr, *doel2 = nullptr;  // labels
    tvariabele *bron3 = nullptr, *doel3 = nullptr;  // search

    QTabWidget* PageControl1;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;  // date source, format, target
    QDateEdit* DateTimePicker1;
    QComboBox *ComboBox4, *ComboBox5;              // label source, target
    QComboBox *ComboBox6, *ComboBox7;              // search source, target
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;  // "Identieke hoofdletters en kleine letters"
    QPushButton *OKBtn, *okbtn2, *okbtn3;

    void prepareform();
    // A target list's choice (tag 1 dates, 2 labels, 3 search): a variable,
    // or "<Nieuwe variabele>", which designs one.
    void doelgekozen(int tag);
    // A new target for the list with this tag (1 dates, 2 labels, 3 search).
    void Button1Click(int tag);
    void afsluiten1();
    void afsluiten2();
    void afsluiten3();
    // The start date as a day number (day 0 is 30-12-1899).
    int32_t startdag() const;
    int formaat() const;

private:
    void bijwerken();
    bool vullen_ = false;
};
