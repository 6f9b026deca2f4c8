/*
 * Holds the colour and size shared by widgets and notes a picture change when they are set. In an
 * aspect mode, setting the leading side derives the other from the stored ratio, while SetSize
 * ignores the ratio.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void UIWidget::SetColor(const Color& color)
{
    if (color == m_color)
        return;
    const Color before = m_color;
    m_color = color;
    NotePictureChange();
    // Called after the new colour is stored, so an override reads it with GetColor and gets the
    // old one as argument.
    OnColorChanged(before);
}

void UIWidget::SetAlpha(float alpha)
{
    Color color = m_color;
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    SetColor(color);
}

void UIWidget::SetWidth(int width)
{
    NotePictureChange();
    m_width = std::max(width, 0);
    if (m_aspectSource == AspectRatioSource::BasedOnWidth && m_aspect > 0.0f)
        m_height = static_cast<int>(std::lround(m_width / m_aspect));
}

void UIWidget::SetHeight(int height)
{
    NotePictureChange();
    m_height = std::max(height, 0);
    if (m_aspectSource == AspectRatioSource::BasedOnHeight)
        m_width = static_cast<int>(std::lround(m_height * m_aspect));
}

void UIWidget::SetSize(int width, int height)
{
    NotePictureChange();
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
}

void UIWidget::SetKeepAspectRatio(AspectRatioSource source)
{
    NotePictureChange();
    m_aspectSource = source;
    // A height of 0 keeps the earlier ratio, as there is nothing to divide by.
    if (source != AspectRatioSource::Free && m_height > 0)
        m_aspect = static_cast<float>(m_width) / static_cast<float>(m_height);
}

} // namespace engine
