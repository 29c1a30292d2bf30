/*
 * Packs a text and optional captions into the Json that an AlertView is built from and shows the
 * view on the given parent. Toasts pass an empty callback; dialogs translate the view's button tag
 * into an index.
 */
#include "app/core/popups/AlertPopupPresenter.h"

#include "quillkit/alert/AlertView.h"

void AlertPopupPresenter::toast(engine::Node& parent, const std::string& text, int style)
{
    AlertView::create(Json{{"message", text}}, {}, style)->show(&parent);
}

std::shared_ptr<engine::Node> AlertPopupPresenter::dialog(engine::Node& parent, const std::string& text,
                                                          const std::vector<std::string>& buttons,
                                                          ButtonCallback onButton)
{
    Json items = Json::array();
    for (const auto& name : buttons)
        items.push_back(Json{{"name", name}});
    auto view = AlertView::create(Json{{"message", text}, {"itemsTitle", items}},
                                  [onButton = std::move(onButton)](AlertView& shown, int tag) {
                                      // The second button arrives as tag 2 and is reported as
                                      // index 1. Calling an empty std::function throws, hence the
                                      // test.
                                      if (onButton)
                                          onButton(tag - 1, shown);   // tags count the buttons from 1
                                  });
    view->show(&parent);
    return view;
}
