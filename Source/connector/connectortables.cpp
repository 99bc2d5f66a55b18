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
    win::wcopy(rec.text, MAX_PATH, text.substr(0, MAX_PATH - 1));
    channels.push_back(rec);
    AudioChannelRecord a;
    a.productId = productId;
    a.sessionId = engineSession;
    a.key = engineSession;
    a.channel = channel;
    audio.push_back(a);
}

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

} // namespace oxwyn
