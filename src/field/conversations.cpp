// What the townspeople of the town (map 1), the village (map 3) and the
// closing room (map 6) say when the hero bumps into them. A conversation is a
// single page, written as one message with its lines separated by line
// breaks: its text lines come first, the rest of the ten lines stay empty.
// Every line fits the message window: at most 26 full-width characters.
// Nothing here depends on the story's progress; a townsperson always says
// the same thing.
#include "field/conversations.h"

#include <iterator>
#include <vector>

#include "lang/messages.h"

namespace {

struct Conversation {
    int key;  // (map - 1) * 32 + slot
    const char* text;
};

const Conversation* Table(std::size_t* count) {
    static const Conversation kConversations[] = {
        // ---- The town (map 1) ----
        // 0: young townswoman by the north gate: where you are, the mine, hard times.
        {0, N_("ようこそ、旅の方。ここは金山で栄えた町よ。\n"
               "昔は南東の金山から金がざくざく出てね、\n"
               "町じゅうが毎晩お祭りみたいだったわ。\n"
               "でも山が閉じられてからは、どこの家も苦しいの。\n"
               "旅の人が来てくれるだけでも、ありがたいわ。")},
        // 1: townsman: monsters attack; stand a little aside to defend better.
        {1, N_("町の外へ出るなら気をつけな。\n"
               "魔物は人を見つけると襲いかかってくるぞ。\n"
               "だが、真正面からぶつかるのは下策だ。\n"
               "少し横にずれて構えりゃ、守りは固くなるもんさ。")},
        // 2: old man: the temple in the ruins beyond the grassland.
        {2, N_("草原を越えた先、村の北の山奥にはのう、\n"
               "古い遺跡があって、神殿が眠っておるそうじゃ。\n"
               "扉は固く閉ざされ、中を見た者はおらんという。")},
        // 3: the doctor, in a hurry.
        {3, N_("すまない、急患なんだ！　話はまた今度！\n"
               "ケガをしたら病院へおいで。では失礼！")},
        // 4: the minstrel by the fountain; his golden harp was stolen.
        {4, N_("ああ、わが金の竪琴よ……今いずこ。\n"
               "あれなくして、どうして歌が歌えようか。\n"
               "月のない夜、黒い影が持ち去ってしまったのだ。\n"
               "この泉のほとりで、ただ嘆くことしかできぬ……。")},
        // 5: warrior: buy the best you can, monsters grow stronger.
        {5, N_("おう、おまえも剣士か。腕に覚えはあるか？\n"
               "だが、腕だけで生き残れるほど甘くはないぞ。\n"
               "武器も防具も、買える中で一番いい物をそろえろ。\n"
               "町から遠く離れるほど、魔物は強くなっていく。\n"
               "金を惜しんで命を落とした奴を、何人も見てきた。")},
        // 6: boy at the fountain: the fruit tree in the north-east of the grassland.
        {6, N_("ねえねえ、知ってる？　草原の北東のほうにね、\n"
               "すっごくおいしい実のなる木があるんだって！\n"
               "でも強い魔物がいるから、ぼくは行っちゃダメなの。")},
        // 7: old woman gossiping about the fortune teller.
        {7, N_("ちょいと、聞いたかい？　占い師さんの話。\n"
               "近ごろ夜通し、水晶をのぞきこんでるそうだよ。\n"
               "何が見えたんだか。気味が悪いったらないねえ。")},
        // 8: girl: cloaked strangers took her golden shield.
        {8, N_("わたしの金の盾、とられちゃったの……。\n"
               "おじいちゃんの形見の、大事な盾だったのに。\n"
               "マントをかぶった人たちが、持っていっちゃった。\n"
               "うえーん、だれか取り返してよう……。")},
        // 9: lady in a fine dress: the legendary golden sword.
        {9, N_("伝説の金の剣のお話、ご存じかしら？\n"
               "いにしえの勇者が、魔を祓ったという剣ですの。\n"
               "今もどこかに眠っているそうですけれど……。")},
        // 10: mother: children playing outside the walls.
        {10, N_("うちの子ったら、また町の外で遊んでるのよ。\n"
                "門の外には魔物が出るって、あれほど言ったのに。\n"
                "もし見かけたら、早く帰るように言ってくれる？\n"
                "ほんとにもう、心配で夜も眠れないわ。")},
        // 11: hooded traveller: the white tower, the thieves east of it.
        {11, N_("北の山国には、白い塔がそびえている。\n"
                "あそこは魔物の巣だ。近づかないほうがいい。\n"
                "塔の東には、盗賊どものアジトがあるという噂だ。\n"
                "……なぜ詳しいのか？　旅をしていれば耳に入るさ。")},
        // 12: farmer: saw the exchange keeper pocket a ruby ring.
        {12, N_("ここだけの話だがな、おら、見ちまったんだ。\n"
                "交換所のおかみが、道ばたで何か拾ってたのをよ。\n"
                "ありゃあ、でっけえルビーの指輪だった。\n"
                "落とし主を探すでもなく、懐にしまっちまってな。\n"
                "……おらが言ったってのは、内緒にしといてくれよ。")},
        // 13: boy in the south-west lane: the fortune teller wants a swordsman.
        {13, N_("占い師のおばさんがね、剣士をさがしてるんだって。\n"
                "お兄ちゃん、剣士でしょ？　会いに行ってみなよ。\n"
                "占い師さんの家は、町の南西のはずれだよ。\n"
                "ぼく、あそこはちょっとこわいんだけどね。")},
        // 14: market woman: the mine closed three years ago.
        {14, N_("金山が閉じられて、もう三年になるねえ。\n"
                "あのころは、並べたそばから何でも売れたのに。\n"
                "今じゃ、この市場も閑古鳥が鳴いてるよ。\n"
                "ほら、一つどうだい？　安くしとくよ！")},
        // 15: miner out of work: the fortune teller acts strangely.
        {15, N_("金山が閉まってからこっち、すっかり暇でな。\n"
                "それより、占い師の様子がどうもおかしいんだ。\n"
                "夜中に一人で、何やらぶつぶつ唱えてやがる。\n"
                "「時が来る、剣士が来る」ってな……。")},

        // ---- The village (map 3) ----
        // 64: thief mourning the companion the white tower swallowed.
        {64, N_("……相棒は、白い塔から戻ってこなかった。\n"
                "お宝があるってんで、二人で忍びこんだんだ。\n"
                "あいつを置いて、おれだけ逃げちまった……。\n"
                "笑ってくれ。盗賊にも、泣きたい夜はあるのさ。")},
        // 65: young wife: her sleepwalking husband is gone.
        {65, N_("うちの人には、寝ぼけて歩き回るくせがあるの。\n"
                "それが先月、夜中にふらっと出ていったきりで。\n"
                "朝には、北の山道へ足あとが続いてたわ。\n"
                "もう何日も帰ってこないの……。\n"
                "どこかで見かけたら、どうか教えてちょうだい。")},
        // 66: farmer: voices in the next field at night.
        {66, N_("となりの畑でよう、夜になると声がするだ。\n"
                "だれもいねえのに、すすり泣くような声がよ。\n"
                "おっかなくて、もう夜は畑に出られねえだ。\n"
                "あんた、何か知らねえか？")},
        // 67: old man: a golden shield carried off to the mountains.
        {67, N_("先日、金色に光る盾をかついだ男を見たぞい。\n"
                "フードで顔を隠して、北の山へ急いでおった。\n"
                "あれはどう見ても、まともな者ではなかったのう。")},
        // 68: old woman: the chief's golden bell was stolen.
        {68, N_("村長さんの金の鈴が、盗まれちまったんだよ。\n"
                "魔物を寄せつけない、村の宝だったのにねえ。\n"
                "あれがないと、この村はどうなっちまうんだか。")},
        // 69: former miner: the hidden room and its two goddesses.
        {69, N_("おれは町の金山で掘ってたんだ、閉山までな。\n"
                "最後の年に、坑道の奥で隠し部屋を掘り当てた。\n"
                "中には女神さまの像が二つ、向かい合ってた。\n"
                "気味が悪くなって、すぐに埋め戻しちまったがな。\n"
                "あれは一体、何を守っていたんだろうなあ。")},
        // 70: villager: the way to the thieves' hideout.
        {70, N_("盗賊のアジトへ行くつもりか？　やめときな。\n"
                "村の北の峠を越えると、白い塔が見えてくる。\n"
                "その東の谷をずっと奥へ進んだ先が、奴らの巣だ。\n"
                "魔物もうようよいる。行くなら覚悟を決めな。")},
        // 71: mother: monsters around the village.
        {71, N_("最近、村のまわりにも魔物が増えたのよ……。\n"
                "子どもたちを外で遊ばせるのも怖くって。\n"
                "旅の方も、どうか気をつけてね。")},

        // ---- The closing room (map 6): the last words of old friends ----
        // 160: the minstrel.
        {160, N_("やあ、剣士どの。よくぞここまでたどり着いた。\n"
                 "君の旅は、わたしが歌にして語り継ごう。\n"
                 "竪琴の調べとともに、いつまでも。")},
        // 161: the old man.
        {161, N_("ふぉっふぉっ、長い旅じゃったのう。\n"
                 "おぬしのおかげで、この国にも光が戻るじゃろう。\n"
                 "ゆっくり休むがよい。よう頑張った。")},
        // 162: the doctor, for once not in a hurry.
        {162, N_("今日ばかりは、急ぐ用事もないんだ。\n"
                 "傷だらけだね。まずはゆっくり休みなさい。\n"
                 "……本当によくやった。お疲れさま。")},
        // 163: the girl.
        {163, N_("お兄ちゃん、おかえりなさい！\n"
                 "みんなね、お兄ちゃんのこと待ってたんだよ。\n"
                 "ずっとずっと、わすれないからね！")},
        // 164: the warrior.
        {164, N_("見事だ。おれの見こんだとおりの剣士だったな。\n"
                 "いつか、おれとも手合わせ願おう。\n"
                 "だが今は……ただ、ありがとう。")},
    };
    *count = std::size(kConversations);
    return kConversations;
}

}  // namespace

ConversationPage PageFromText(const std::string& text) {
    ConversationPage page;
    std::size_t line = 0, start = 0;
    while (line < page.size()) {
        const std::size_t end = text.find('\n', start);
        page[line++] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return page;
}

const ConversationPage* ConversationFor(int key) {
    std::size_t count = 0;
    const Conversation* table = Table(&count);
    static const std::vector<ConversationPage> pages = [&] {
        std::vector<ConversationPage> built;
        for (std::size_t i = 0; i < count; ++i) built.push_back(PageFromText(table[i].text));
        return built;
    }();
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].key == key) return &pages[i];
    }
    return nullptr;
}

bool SpokenConversation(int key, ConversationPage* out) {
    std::size_t count = 0;
    const Conversation* table = Table(&count);
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].key == key) {
            *out = PageFromText(Tr(table[i].text));
            return true;
        }
    }
    return false;
}
