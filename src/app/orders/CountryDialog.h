// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmCountry: the modal chooser of the power whose orders are pasted, captioned "Country
// to Paste Orders", with England chosen when it opens.

#include <QDialog>
#include <array>
#include <string>

class QRadioButton;

namespace wem::app {

// PasteCountry when the chooser is cancelled.
inline constexpr const char* kPasteCancelled = "CANCEL";

class CountryDialog : public QDialog {
    Q_OBJECT
public:
    explicit CountryDialog(QWidget* parent = nullptr);

    // The chosen power's abbreviation and a blank ("ENG "), or "CANCEL".
    std::string PasteCountry() const { return m_pasteCountry; }

    // Shows the chooser modally and returns its PasteCountry.
    static std::string choose(QWidget* parent);

private:
    void butOK_Click();

    std::array<QRadioButton*, 7> m_options{};
    std::string m_pasteCountry = kPasteCancelled;
};

} // namespace wem::app
