#pragma once

// Setup page 7: brightness, contrast, saturation and hue of each camera, sent to the device at each slider move
// while the camera's live picture shows in the page's preview area; the section keeps them until Apply. Section
// COLOR. GUI thread.

#include "setup/tsetuppage.h"

#include <QRect>

class TButton;
class TSlider;

class TSetupColor : public TSetupPage
{
    Q_OBJECT
public:
    enum { Sliders = 4, BtnCamDefault = 20, BtnApplyAll = 21 };

    TSetupColor(QWidget* frame, int id, const QSize& size);

    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;

    TSlider* slider(int i) const { return i >= 0 && i < Sliders ? m_sliders[i] : nullptr; }
    TButton* camDefault() const { return m_camDefault; }
    TButton* applyAll() const { return m_applyAll; }
    // The live picture is asked for the page.
    bool previewOn() const { return m_previewOn; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_valueChanged(int id, int value) override;

protected:
    void build() override;
    void load() override;
    void afterDefault() override;
    void retranslate() override;
    void adjustKeymap() override;
    int defaultId() const override { return 22; }

private:
    TSlider* m_sliders[Sliders] = {};
    QRect m_labelRects[Sliders];
    TButton* m_camDefault = nullptr;
    TButton* m_applyAll = nullptr;
    bool m_previewOn = false;
};
