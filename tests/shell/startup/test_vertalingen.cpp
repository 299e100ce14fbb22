// Qt's own dialogs in Dutch, the program's number text unchanged.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>

#include "core/numbertext.h"
#include "core/vars.h"
#include "shell/startup/vertalingen.h"

// Qt's translations are loaded, its standard dialogs are inspected for Dutch texts, and the
// translations are removed again. The decimal sign and a formatted number are taken before loading
// and compared afterwards, because a Dutch default locale must not change how the program writes
// numbers. Removal comes last and is checked too, so later tests find the English texts.
TEST(Vertalingen, QtsOwnDialogsSpeakDutchAndNumberTextStaysAsItIs)
{
    const char oudteken = systeemdecimaalteken;
    const std::string oudgetal = getalnaartekst(2, 1.5L);
    ASSERT_TRUE(laadqtvertalingen());

    QDialogButtonBox knoppen(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuleren"));
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Save)->text(), QStringLiteral("Opslaan"));

    QColorDialog kleur;
    // A native dialog belongs to the platform and would not show Qt's translated texts.
    kleur.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(kleur.windowTitle(), QCoreApplication::translate("QColorDialog", "Select Color"));
    EXPECT_NE(kleur.windowTitle(), QStringLiteral("Select Color"));

    QFileDialog bestand(nullptr, QString(), QString(), QStringLiteral("*.qbx"));
    bestand.setOption(QFileDialog::DontUseNativeDialog);
    bool nederlands = false;
    // The file dialog gives no direct access to its buttons, so they are searched among its
    // children.
    for (const QPushButton* b : bestand.findChildren<QPushButton*>())
        nederlands = nederlands || b->text() == QStringLiteral("Annuleren");
    EXPECT_TRUE(nederlands);

    EXPECT_EQ(QLocale().language(), QLocale::Dutch);
    EXPECT_EQ(systeemdecimaalteken, oudteken);
    EXPECT_EQ(getalnaartekst(2, 1.5L), oudgetal);
    verwijderqtvertalingen();
    // A new box is made here, because a standard button gets its text when it is created.
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
              QStringLiteral("Cancel"));
}
