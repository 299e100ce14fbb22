/*
 * Asks for the name of a file to save or open, through Qt's dialog or through a replacement
 * function when one is set. For saving, the answer then takes the same road in both cases: the
 * extension is brought in line with the chosen format, and only after that comes the question
 * about replacing an existing file. For opening, the answer is returned as it came. Cancelling
 * gives an empty path.
 */
#include "output/ui/bestandskeuze.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/taal.h"
#include "shell/settings/startstaat.h"

namespace {

// A static inside the function is made at first use, and the returned reference lets
// zetopslagkiezer replace the very function that vraagopslagnaam tests.
topslagkiezer& opslagkiezer()
{
    static topslagkiezer k;
    return k;
}

topenkiezer& openkiezer()
{
    static topenkiezer k;
    return k;
}

QString beginmap(const QString& map) { return map.isEmpty() ? QString::fromStdString(werkmap) : map; }

} // namespace

QString metextensie(const QString& pad, const QString& extensie)
{
    if (extensie.isEmpty() || pad.isEmpty())
        return pad;
    const QFileInfo info(pad);
    const QString naam = info.fileName();
    const qsizetype punt = naam.lastIndexOf(u'.');
    // "uitvoer.txt" with "docx" becomes "uitvoer.docx"; a leading dot is part of the name, so
    // ".uitvoer" becomes ".uitvoer.docx".
    const QString kaal = punt > 0 ? naam.left(punt) : naam;
    const QString map = pad.left(pad.size() - naam.size());
    return map + kaal + u'.' + extensie;
}

topslagkeuze vraagopslagnaam(QWidget* ouder, const topslagvraag& vraag)
{
    topslagkeuze keuze;
    if (opslagkiezer()) {
        keuze = opslagkiezer()(vraag);
    } else {
        QFileDialog dlg(ouder, vraag.titel, beginmap(vraag.map));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // The question comes below, for the name that is really written.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        dlg.setNameFilters(vraag.filters);
        if (vraag.filterindex >= 0 && vraag.filterindex < vraag.filters.size())
            dlg.selectNameFilter(vraag.filters[vraag.filterindex]);
        if (!vraag.naam.isEmpty())
            dlg.selectFile(vraag.naam);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        keuze.pad = dlg.selectedFiles().first();
        // indexOf gives -1 for a filter that is not in the list; the first one then counts as
        // chosen.
        keuze.filterindex = std::max(0, int(vraag.filters.indexOf(dlg.selectedNameFilter())));
    }
    if (keuze.pad.isEmpty())
        return {};
    const QString getypt = QFileInfo(keuze.pad).suffix();
    if (!getypt.isEmpty() && vraag.soorten.contains(getypt, Qt::CaseInsensitive)) {
        // Typed as "uitvoer.docx": written so, whatever the filter shows.
        const qsizetype i = vraag.extensies.indexOf(getypt.toLower());
        // A kind that is in soorten but not in extensies keeps the filter's index.
        if (i >= 0)
            keuze.filterindex = int(i);
    } else if (keuze.filterindex >= 0 && keuze.filterindex < vraag.extensies.size() &&
               (vraag.vervangextensie || getypt.isEmpty())) {
        // With vervangextensie false only a name without an extension gets one, so "uitvoer.v2"
        // then stays as typed.
        keuze.pad = metextensie(keuze.pad, vraag.extensies[keuze.filterindex]);
    }
    if (vraag.vraagoverschrijven && QFileInfo::exists(keuze.pad)) {
        const std::string tekst = "Het bestand " + QFileInfo(keuze.pad).fileName().toStdString() +
                                  " bestaat al. Wilt u het vervangen?";
        if (TaalMessageDlg(tekst, "", mtConfirmation, mbYesNo) != mrYes)
            return {};
    }
    return keuze;
}

void zetopslagkiezer(topslagkiezer kiezer) { opslagkiezer() = std::move(kiezer); }

QString vraagopennaam(QWidget* ouder, const topenvraag& vraag)
{
    if (openkiezer())
        return openkiezer()(vraag);
    QFileDialog dlg(ouder, vraag.titel, beginmap(vraag.map));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters(vraag.filters);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

void zetopenkiezer(topenkiezer kiezer) { openkiezer() = std::move(kiezer); }
