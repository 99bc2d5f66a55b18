#pragma once

#include <QWidget>

// The control's one property page (caption "Common"): a placeholder text, it edits no property. Window thread.
class COxwynPropPage : public QWidget
{
    Q_OBJECT
public:
    explicit COxwynPropPage(QWidget* parent = nullptr);

    QString caption() const;
};

// Shows the control's property pages in a modal frame owned by parent; returns the frame's result.
int showPropertyFrame(QWidget* parent);
