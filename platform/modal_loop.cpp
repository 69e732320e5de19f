// SPDX-License-Identifier: MIT
// A modal showing as a nested event loop, with the activation given back afterwards.
#include "platform/modal_loop.h"

#include "platform/activation_return.h"

#include <QEventLoop>
#include <QWidget>

namespace velmo_platform {

TModalResult ModalLoop::Run(QWidget* window, const std::function<void()>& show,
                            const std::function<void()>& hide) {
    const ActivationReturn activation;
    window->setWindowModality(Qt::ApplicationModal);
    result_ = mrNone;
    QEventLoop loop;
    loop_ = &loop;
    show();
    if (result_ == mrNone) {
        loop.exec(QEventLoop::DialogExec);
    }
    loop_ = nullptr;
    hide();
    window->setWindowModality(Qt::NonModal);
    activation.Restore(window);
    return result_;
}

void ModalLoop::End(TModalResult result) {
    result_ = result;
    if (loop_ && result != mrNone) {
        loop_->exit();
    }
}

} // namespace velmo_platform
