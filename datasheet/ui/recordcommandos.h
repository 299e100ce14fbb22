#pragma once
// The data sheet's record, selection and transformation commands and its
// design dialogs, registered under their handler names:
//   Oplopend1Click (tag 1 ascending, 2 descending through the picker; tags
//   3 and 4 the pop-up's variable, ascending and descending),
//   Verwijderenrecords1Click,
//   Verwijderennietgeselecteerderecords1Click, Selecterenopheffen1Click,
//   Doorselectie1Click (tag 1: from the variable pop-up), Selecteren2Click,
//   Steekproef1Click, Splitsingopheffen1Click, Omrekenen1Click (tag 1: the
//   pop-up's variable), Variabelen1Click, Formulelijst1Click,
//   Datumvariabele1Click, Bestandsinfo3Click;
// and the full variable design dialogs in place of the sheet's plain one.
void koppelrecordcommandos();

class Tppnform;

// The sheet after a command changed its data set: the shown list, the grid
// rows, the card, the caption and the status line follow. With `opnieuw`
// the sheet is prepared again (after a restructuring).
void vernieuwblad(Tppnform& blad, bool opnieuw);
