#pragma once
// The word-processor document of a program run: every output to "Word"
// lands at its end, each piece on a paragraph of its own after an empty
// one. Plain: the window that shows it and saves it as .odt or .docx is
// output/ui/woordform.h.
#include <QByteArray>
#include <QImage>
#include <QTextDocument>

#include <memory>
#include <string>
#include <vector>

class QTextCursor;
class ttabel;

class tdocumentbak {
public:
    tdocumentbak();
    ~tdocumentbak();
    tdocumentbak(const tdocumentbak&) = delete;
    tdocumentbak& operator=(const tdocumentbak&) = delete;

    QTextDocument& document() { return *doc_; }

    // Lines, each a paragraph.
    void lijstnaardocument(const std::vector<std::string>& regels);
    // A table of text cells as a real table: frame, grid, line records, blocks.
    void tabelnaardocument(ttabel& tabel);
    // A picture at its own size; false for an empty one.
    bool plaatjenaardocument(const QImage& beeld);
    // Only the top-left breedte x hoogte of the picture.
    bool plaatjenaardocumentpositie(const QImage& beeld, int breedte, int hoogte);
    // Rich text (RTF, as the clipboard and the rich-text window give it).
    bool rtfnaardocument(const QByteArray& rtf);

    // Empties the document: the next output starts a new one.
    void nieuw();

private:
    // Where the next piece goes: the end, after an empty paragraph.
    QTextCursor einde();
    std::unique_ptr<QTextDocument> doc_;
};
