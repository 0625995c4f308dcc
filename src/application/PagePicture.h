#pragma once
// A picture beside the fields of an application page, drawn in code: its words are drawn as
// text in the widget's font, its size follows from that font (it never squeezes), and its
// accessible name and description list the words it shows, for screen readers.
//
// A picture draws itself in one function, drawPicture(), which lays it out on a canvas and
// answers the size it took; on a canvas without a painter that only measures (sizeHint).
#include <QStringList>
#include <QWidget>

namespace quorra {

class PictureCanvas;

class PagePicture : public QWidget {
    Q_OBJECT
public:
    // The words the picture draws, in the order it lists them.
    const QStringList &words() const { return words_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // `name` names the picture; `summary` says in a few words what it shows; the description
    // is the summary followed by the words ("... . Shows: Motor, Load.").
    PagePicture(const QString &name, const QString &summary, const QStringList &words, QWidget *parent);
    // Names and describes the picture anew (a picture that can show one of several things).
    void describe(const QString &name, const QString &summary, const QStringList &words);

    // Lays the picture out on the canvas, drawing it when the canvas has a painter, and
    // answers its size.
    virtual QSizeF drawPicture(PictureCanvas &canvas) const = 0;

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QStringList words_;
};

} // namespace quorra
