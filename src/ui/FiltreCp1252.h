#pragma once

#include <QValidator>

namespace vyr {

// Keeps out of an entry field every character that Windows-1252 cannot hold, and line breaks
// and other control codes, whether typed or pasted: such a character would shift the columns
// of the line written to the log. The rest of the text stays as it was.
class FiltreCp1252 : public QValidator
{
    Q_OBJECT
public:
    explicit FiltreCp1252(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

    static bool admis(QChar c);
    static QString filtrer(const QString& texte);
};

} // namespace vyr
