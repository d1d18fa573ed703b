#pragma once

#include <QVariantMap>
#include <QWidget>

// A caption over a two-pixel engraved line that runs the full width; placed taller than wide,
// a vertical engraved line and no caption.
class TovelDivider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Default_ READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ font WRITE setFont)

public:
    explicit TovelDivider(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int CaptionHeight() const { return m_captionHeight; }

    void WriteProperties(QVariantMap &bag) const;
    void ReadProperties(const QVariantMap &bag);

    QSize sizeHint() const override { return QSize(100, 17); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void MeasureCaption();

    QString m_caption;
    int m_captionHeight = 0;
};
