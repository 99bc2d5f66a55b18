/*
 * Fills the paired video and audio records of a server's channel and builds the XML for starting
 * an engine and for requests grouped by product.
 */
#include "connector/connectortables.h"

#include "connector/connectorlog.h"

namespace oxwyn
{

void addServerChannel(std::vector<ChannelRecord>& channels, std::vector<AudioChannelRecord>& audio, int32_t productId,
                      int32_t engineSession, int32_t channel, const std::u16string& name)
{
    ChannelRecord rec;
    rec.productId = productId;
    rec.sessionId = engineSession;
    rec.key = engineSession;
    rec.channel = channel;
    const std::u16string text = u" " + name;
    // Cut to MAX_PATH - 1 characters, which leaves room for the terminator.
    win::wcopy(rec.text, MAX_PATH, text.substr(0, MAX_PATH - 1));
    channels.push_back(rec);
    AudioChannelRecord a;
    a.productId = productId;
    a.sessionId = engineSession;
    a.key = engineSession;
    a.channel = channel;
    audio.push_back(a);
}

// Products 5, 5, 7 give one element for 5, closed when 7 opens its own. Sessions have to come
// grouped by product: the order 5, 7, 5 would open 5 twice.
void ProductGroups::enter(int32_t productId)
{
    if (first) {
        xml += u"<Product id='" + num(productId) + u"'>";
        current = productId;
        first = false;
    } else if (productId != current) {
        current = productId;
        xml += u"</Product><Product id='" + num(current) + u"'>";
    }
}

std::u16string initOption(const EngineInitArgs& a, const char16_t* source, const std::u16string& more)
{
    return u"<InitOption id='" + std::u16string(source) + u"' maxSession='" + num(a.maxSession) + u"' maxThread='" +
           num(a.maxThread) + u"' maxTTL='" + num(a.maxTTL) + u"' maxMTU='" + num(a.maxMTU) + u"' maxRecvBuff='" +
           num(a.maxRecvBuff) + u"' maxSendBuff='" + num(a.maxSendBuff) + u"'" + more + u"/>";
}

} // namespace oxwyn
