#pragma once
// Drawing routines that many windows share: formula captions with Greek
// letters, sub- and superscripts, arrows, roots and bars; frames and clipped
// lines; titles and headings on pictures; turned text; fitting a text into a
// width; the urn of coloured balls; copying a picture out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

// ---- Formula captions ----
//
// Mark-up: "{\sub x}" and "{\sup x}" lower or raise x and make it a point
// smaller; "{\mu}", "{\sigma}", "{\alfa}", "{\pi}", "{\beta}", "{\gamma}"
// (a chi, for chi-square), "{\teta}", "{\som}" (capital sigma), "{\rho}" and
// "{\eps}" give Greek letters; "{\bar x}" puts a bar over x; a field
// "{{\field{\*\fldinst SYMBOL 214 ...}}}" gives the symbol 172 (left arrow),
// 174 (right arrow) or 214 (root sign); "{„}" gives p with a hat. Single
// characters of the file code page: 128 and 129 draw left and right arrows,
// 130 a root sign over the next character, 131 a bar over it and 174 ("®")
// a bar just below its top.

struct tsymbooldeel {
    enum soort {
        gewoon,        // an ordinary character
        grieks,        // a Greek letter, drawn in the symbol font
        symboolteken,  // an arrow or root sign of a SYMBOL field
        metstreep,     // a character with a bar over it
        phoed,         // p with a hat
        pijllinks,     // drawn arrows
        pijlrechts,
        wortel,        // a root sign whose bar covers the next character
        streepboven,   // a bar over the next character
        streeptop,     // a bar just below the top of the next character
        superschrift,  // start of a raised group
        subschrift,    // start of a lowered group
        groepeinde,    // "}"
    };
    soort s = gewoon;
    char32_t teken = 0;
    bool operator==(const tsymbooldeel&) const = default;
};

// The mark-up split into what is drawn, in order.
std::vector<tsymbooldeel> ontleedsymbooltekst(const std::string& tekst);

// The caption as plain Unicode text, for places that show text without
// drawing it: Greek letters, arrows and "√" as characters, bars as
// combining overlines, digits and signs of groups as sub- or superscripts.
std::string symbooltekstalsunicode(const std::string& tekst);

// Draws the caption with its top at y from x on; `eindx` receives the x
// after the last drawn element. The canvas font is the same afterwards,
// even when the text leaves a group open.
void tekensymbooltekst(int x, int y, TCanvas& canvas, int& eindx, const std::string& tekst);

// ---- Frames and lines ----

// A brush that is not white gets a bevel: left, top and right sides in the
// button-shadow colour, the bottom in black; a white one a black outline.
// The pen colour is kept; the pen width is 1 afterwards.
void tekenkader(const TRect& rechthoek, TCanvas& canvas);
// The outline through the four corners as one closed line.
void tekenrechthoek(int x1, int y1, int x2, int y2, TCanvas& canvas);
// The segment cut to the band of rows laagste..hoogste; nothing when it lies
// wholly above or below it.
void tekenlijnbinnen(int x1, int y1, int x2, int y2, int laagste, int hoogste, TCanvas& canvas);
void verwissel(int& a, int& b);
// A pixel coordinate from a computed value: rounded as rondaf rounds (half
// to even) and kept within -16000..16000; a value that is not a number gives -16000.
int32_t begrensint(ext x);

// ---- Titles and text ----

// The title centred at the top in `grootfont`; `hoogte` receives its
// height, 0 for an empty title. The canvas font is kept.
void tekentitel(TBitmap& bitmap, const std::string& tekst, int& hoogte);
// Sizes the bitmap, makes it white, writes the heading bold and red in size
// 17, centred at a third of the height, and draws the bitmap at (0, 0) of
// the target. Font and brush are kept.
void tekenkoptekst(TCanvas& doel, int breedte, int hoogte, TBitmap& bitmap, const std::string& tekst);
// Sizes the bitmap and fills it white; the brush stays white and solid.
void wisbitmap(int breedte, int hoogte, TBitmap& bitmap);
// The text turned counter-clockwise by `hoek` degrees about its top-left
// corner at (x, y), on a transparent background.
void tekenschuinetekst(TCanvas& canvas, int x, int y, const std::string& tekst, int hoek);
// A text that does not fit in `breedte` is cut one character shorter than
// fits and filled up with dots while they still fit.
void tekstinpassen(const std::string& tekst, TCanvas& canvas, int breedte, std::string& resultaat);

// ---- Pictures ----

// An urn of 1000 balls drawn from the program's random generator: each ball
// takes `kanskleur` with probability p, else `anderekleur`. The bitmap gets
// the size breedte x hoogte; `bovenmarge` 0 means a tenth of the height.
void tekenballenvaas(int bovenmarge, const std::string& titel, TBitmap& bitmap, ext p, int breedte,
                     int hoogte, TColor anderekleur, TColor kanskleur, TColor randkleur, bool rond);

// The top-left breedte x hoogte of the picture, saved as BMP (or JPEG) under
// `bestandsnaam`, or put on the clipboard when the name is empty. False when
// the file could not be written.
bool kopieerplaatje(TBitmap& bron, int breedte, int hoogte, const std::string& bestandsnaam, bool jpeg);

// ---- Fruit machine records ----

// A symbol of the fruit machine's reels: how many positions of each reel
// show it, the cumulative bound per reel that the computation writes (the
// positions up to and including this symbol; 64-bit, since seven symbols of
// up to 2^31 - 1 positions each outgrow 32 bits), and its picture, 64 x 20
// until a resource is loaded over it.
class tschijf {
public:
    tschijf(std::string naam, int32_t aantal1, int32_t aantal2, int32_t aantal3);
    std::string naam;
    int32_t aantal1 = 0, aantal2 = 0, aantal3 = 0;
    int64_t grens1 = 0, grens2 = 0, grens3 = 0;
    TBitmap plaatje;
    // Reel 0, 1 or 2.
    int32_t& aantal(int rol) { return rol == 0 ? aantal1 : rol == 1 ? aantal2 : aantal3; }
    int32_t aantal(int rol) const { return rol == 0 ? aantal1 : rol == 1 ? aantal2 : aantal3; }
    int64_t& grens(int rol) { return rol == 0 ? grens1 : rol == 1 ? grens2 : grens3; }
    int64_t grens(int rol) const { return rol == 0 ? grens1 : rol == 1 ? grens2 : grens3; }
};

// A winning combination of three symbols (not owned; nil accepts any symbol
// on that reel) and its payout, with the games that won it and the number of
// stops of the three reels that win it (64-bit, as the reels' product).
class tprijs {
public:
    tprijs(tschijf* schijf1, tschijf* schijf2, tschijf* schijf3, int32_t uitbetaling)
        : schijf1(schijf1), schijf2(schijf2), schijf3(schijf3), uitbetaling(uitbetaling) {}
    tschijf* schijf1 = nullptr;
    tschijf* schijf2 = nullptr;
    tschijf* schijf3 = nullptr;
    int32_t uitbetaling = 0;
    int32_t aantalgewonnen = 0;
    int64_t combinaties = 0;
    const tschijf* schijf(int rol) const { return rol == 0 ? schijf1 : rol == 1 ? schijf2 : schijf3; }
};
