/*
 * Makes the sprite first and loads its picture afterwards, so create() returns a view even when
 * the file does not load.
 */
#include "quillkit/alert/ImageView.h"

std::shared_ptr<ImageView> ImageView::create(const std::string& file)
{
    auto view = Node::create<ImageView>();
    view->setImage(file);
    return view;
}

bool ImageView::setImage(const std::string& file)
{
    return setTexture(file);
}
