#pragma once
// The Zorovuze commands of the data sheet that add a column (relative,
// cumulative and cumulative relative frequency), from the "&Opties" menu
// with the one-variable picker and from the column pop-up on the clicked
// column.
class Tppnform;

// Registers the six commands under their handler names.
void koppelzorovuzekolommen();

// The commands themselves, for the registration and the tests.
void Kolompercentage1Click(Tppnform& blad);
void Cumulatievefrequentie1Click(Tppnform& blad);
void Cumulatievefrequentie3Click(Tppnform& blad);
void Relatievefrequentie1Click(Tppnform& blad);
void Cumulatievefrequentie2Click(Tppnform& blad);
void Cumfrequentie1Click(Tppnform& blad);
