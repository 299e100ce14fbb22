#pragma once
// The three small windows of "Markovprocessen": the new-matrix dialog, the
// names dialog (both modal) and the explanation window, a tool window that
// stays on top while the matrices are worked on.
#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class QPushButton;

inline constexpr int markovhelpcontext = 1080;

// The category names a dialog's grid shows in column 1, rows 1..n.
std::vector<std::string> markovgridnamen(const QTableWidget& grid, int n);

class Tmarkovnieuwform : public QDialog {
public:
    explicit Tmarkovnieuwform(QWidget* ouder = nullptr);

    int32_t n = 4;
    std::vector<std::string> namen;  // the default names; typed names are kept in it

    void prepareform(const std::optional<std::string>& naam);
    // The up-down control: +1 or -1.
    void UpDown1ChangingEx(int richting);

    QLineEdit* Edit1 = nullptr;  // matrix name
    QLabel* maatlabel = nullptr;
    QToolButton* omlaag = nullptr;
    QToolButton* omhoog = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit* Edit2 = nullptr;  // vector name
    QPushButton* OKButton = nullptr;
};

class Tmarkovnamesform : public QDialog {
public:
    explicit Tmarkovnamesform(QWidget* ouder = nullptr);

    // Fills the dialog from a matrix's names.
    void vul(const std::string& matrixnaam, const std::string& vectornaam, const std::vector<std::string>& categorieen);

    QLineEdit* Edit2 = nullptr;  // matrix name
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // vector name
    QPushButton* OKButton = nullptr;
};

class Tmarkovtoelichtingsform : public QDialog {
public:
    explicit Tmarkovtoelichtingsform(QWidget* eigenaar);

    std::vector<std::string> regels() const;
    void zetregels(const std::vector<std::string>& regels);

    // Closing hides the window; the owner releases its button.
    std::function<void()> OnGesloten;
    // The title of a print job.
    std::function<std::string()> drukkentitel;

    void wisbuttonClick();
    bool BitBtn1Click();

    QPlainTextEdit* RichEdit1 = nullptr;
    QToolButton* wisbutton = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};
