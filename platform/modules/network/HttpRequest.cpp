/*
 * Fetches an address through Qt's network classes and passes the data, and then the end, to a
 * listener. Qt's signals lead to Tell, which hands each piece of news to CallOnMainThread with
 * only a weak hold on the listener, so news that arrives after the request is deleted is dropped.
 */
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

#include "platform/events/EventLoop.h"
#include "platform/system/Web.h"

namespace platform {
namespace {

class QtHttpRequest : public HttpRequest {
public:
    QtHttpRequest(const std::string& address, Listener listener)
        : mListener(std::make_shared<Listener>(std::move(listener))) {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        QNetworkReply* const reply = mNetwork.get(QNetworkRequest(QUrl(QString::fromStdString(address))));
        QObject::connect(reply, &QNetworkReply::readyRead, &mContext, [this, reply] {
            Tell([data = reply->readAll().toStdString()](const Listener& to) { to.received(AsBytes(data)); });
        });
        // A server's refusal still counts as complete: a 404 gives ContentNotFoundError, 203,
        // which is above ContentAccessDenied, 201. An unknown host gives 3, so the listener is
        // told false.
        QObject::connect(reply, &QNetworkReply::finished, &mContext, [this, reply] {
            // The errors from here on are the server's own status codes.
            const bool complete =
                reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied;
            Tell([complete](const Listener& to) { to.ended(complete); });
        });
    }

private:
    // Outside the toolkit's own handlers, and only while the request lives.
    void Tell(std::function<void(const Listener&)> news) {
        CallOnMainThread([listener = std::weak_ptr(mListener), news = std::move(news)] {
            if (const std::shared_ptr<Listener> alive = listener.lock()) news(*alive);
        });
    }

    // The only lasting strong reference. Tell's locked copy keeps the listener until its call
    // returns, even if that call deletes the request.
    std::shared_ptr<Listener> mListener;
    QNetworkAccessManager mNetwork;
    QObject mContext;  // Goes first, and the connections with it.
};

}  // namespace

// Empties the caller's listener by moving from it; the caller owns the request returned.
extern "C" HttpRequest* StartHttpRequest(const std::string& address, HttpRequest::Listener& listener) {
    return new QtHttpRequest(address, std::move(listener));
}

}  // namespace platform
