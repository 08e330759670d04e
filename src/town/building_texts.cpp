// The texts of the buildings. A row holds at most twelve full-width
// characters (a half-width one counts half), so that it fits between the
// text's left edge at x 336 and the frame at x 608. A greeting has the
// building's caption in row 0, row 1 empty and the greeting from row 2 on;
// a conversation or a page prompt starts in row 0.
#include "town/building_texts.h"

#include <iterator>

#include "lang/messages.h"
#include "town/building_rules.h"

namespace {

// A building's text in a talk state: talk state 0 is the greeting, with the
// building's caption; the text's lines are separated by line breaks.
struct KeyedText {
    int key;
    int talk_state;
    const char* caption;  // null for a conversation or a page prompt
    const char* text;
};

const KeyedText kTexts[] = {
    // Hospital: the doctor of the town, the one who is always in a hurry.
    {kKeyHospital, 0, N_("ヨハンの病院"),
     N_("やあ、こんにちは。\n"
        "傷の治療なら任せなさい。\n"
        "薬も置いてあるよ。\n"
        "ただし急患が最優先だよ。")},

    // Weapon shop.
    {kKeyWeaponShop, 0, N_("武器の店　げんこつ屋"),
     N_("へい、らっしゃい！\n"
        "うちの武器は頑丈だぜ。\n"
        "さあ、どれにする？")},

    // Armour shop: greeting, the keeper's talk, the armour and shield prompts.
    {kKeyArmourShop, 0, N_("防具の店　こうら屋"),
     N_("いらっしゃい。\n"
        "腕だけでは生き残れんぞ。\n"
        "守りも固めていきな。")},
    {kKeyArmourShop, 1, nullptr,
     N_("盗賊と戦うつもりなら、\n"
        "まず鎧を買っていきな。\n"
        "奴らは金の武具に目がなく\n"
        "片っ端から盗むそうだ。")},
    {kKeyArmourShop, 2, nullptr,
     N_("うちの鎧は一級品だ。\n"
        "どれも自信作だぜ。")},
    {kKeyArmourShop, 3, nullptr,
     N_("剣士たるもの、盾は必須。\n"
        "いい盾をそろえてるよ。")},

    // Bar: the hostess, the silver-haired woman, the one-eyed woman (before
    // the ring, handing it over, afterwards).
    {kKeyBar, 0, N_("酒場　ラウンジ・ローザ"),
     N_("いらっしゃいませ。\n"
        "ゆっくりしていってね。")},
    {kKeyBar, 1, nullptr,
     N_("近ごろ盗賊があちこちを\n"
        "荒らし回っているのよ。\n"
        "それで町の自警団が、\n"
        "盗賊狩りを始めたそうよ。\n"
        "剣士さんも加わったら？\n"
        "お給金はいいらしいわよ。")},
    {kKeyBar, 2, nullptr,
     N_("ねえ、知ってる？\n"
        "草原のどこかに、\n"
        "とてもおいしい実のなる\n"
        "木があるんですって。\n"
        "一度でいいから、\n"
        "食べてみたいわあ。")},
    {kKeyBar, 3, nullptr,
     N_("夫の誕生日に贈るはずの\n"
        "ルビーの指輪を、\n"
        "なくしてしまったの。\n"
        "きっと盗賊のしわざよ。\n"
        "あの人になんて言えば\n"
        "いいのかしら……。")},
    {kKeyBar, 4, nullptr,
     N_("あっ、その指輪！\n"
        "わたしの指輪だわ！\n"
        "見つけてくれたのね。\n"
        "お礼に1500Gあげるわ。\n"
        "本当にありがとう！")},
    {kKeyBar, 5, nullptr,
     N_("指輪のこと、ありがとう。\n"
        "でも、交換所のおかみが\n"
        "わたしの落とした指輪を\n"
        "売っていたなんて……。\n"
        "ひどい話だわ。")},

    // Exchange: greeting, the keeper's talk, the selling and buying prompts.
    {kKeyExchange, 0, N_("マーサの交換所"),
     N_("いらっしゃい。\n"
        "旅で見つけた品物は、\n"
        "何でも買い取るよ。\n"
        "掘り出し物もあるからね。")},
    {kKeyExchange, 1, nullptr,
     N_("言っとくけど、うちは\n"
        "盗品なんか扱わないよ。\n"
        "盗賊とも関係ないからね。\n"
        "ただし、拾った物は\n"
        "あたしの物さ。\n"
        "珍しい品なら高く買うよ。")},
    {kKeyExchange, 2, nullptr,
     N_("買い取れるのは、\n"
        "この品物だけだよ。")},
    {kKeyExchange, 3, nullptr,
     N_("さあ、何を買うんだい？\n"
        "そういえばこの前、\n"
        "金の鎧を黒マントの怪しい\n"
        "男に売ったっけねえ。")},

    // Fortune teller: greeting, "come back equipped", the crystal, the request again.
    {kKeyFortuneTeller, 0, N_("占い師　イザベラ"),
     N_("よく来てくれました。\n"
        "あなたが来ることは、\n"
        "占いで分かっていました。\n"
        "話を聞いてください。")},
    {kKeyFortuneTeller, 1, nullptr,
     N_("この国に恐ろしい災いが\n"
        "迫っています。\n"
        "それを防げるのは、\n"
        "特別な力を持つ剣士だけ。\n"
        "剣士の身なりを整えたら、\n"
        "また来てください。")},
    {kKeyFortuneTeller, 2, nullptr,
     N_("このクリスタルを\n"
        "持っていってください。\n"
        "草原の先の村に住む叔母、\n"
        "語り部エルダを訪ねて。")},
    {kKeyFortuneTeller, 3, nullptr,
     N_("草原の先の村の語り部、\n"
        "エルダを訪ねてください。\n"
        "この国の運命は、\n"
        "あなたにかかって\n"
        "いるのです。")},

    // Village chief: greeting, the stolen bell, the bell returned, thanks again.
    {kKeyVillageChief, 0, N_("村長　ハンス"),
     N_("ようこそ、旅の方。\n"
        "わしがこの村の村長じゃ。")},
    {kKeyVillageChief, 1, nullptr,
     N_("村の宝、魔除けの金の鈴を\n"
        "盗賊に盗まれてしもうた。\n"
        "旅の方、どうか\n"
        "鈴を取り戻しては\n"
        "くれんかのう。")},
    {kKeyVillageChief, 2, nullptr,
     N_("おお、それはまさしく\n"
        "村の金の鈴じゃ！\n"
        "よくぞ取り戻してくれた。\n"
        "村を代表して礼を言うぞ。\n"
        "少ないが、2000Gじゃ。\n"
        "受け取ってくだされ。")},
    {kKeyVillageChief, 3, nullptr,
     N_("本当に助かったわい。\n"
        "鈴が戻ってからは、\n"
        "魔物も寄りつかんのじゃ。")},

    // Storyteller, the fortune teller's aunt: who is there, go home, the
    // temple key, the book.
    {kKeyStoryteller, 0, N_("語り部　エルダ"), N_("誰じゃ、そこにおるのは？")},
    {kKeyStoryteller, 1, nullptr,
     N_("この村の者ではないな。\n"
        "よそ者に話すことはない。\n"
        "さっさとお帰り。")},
    {kKeyStoryteller, 2, nullptr,
     N_("そのクリスタルは、\n"
        "姪のイザベラの物じゃな。\n"
        "ならば、この神殿のカギを\n"
        "おまえさんに託そう。")},
    {kKeyStoryteller, 3, nullptr,
     N_("そのカギは、北の山道の\n"
        "先にある神殿の扉を開く。\n"
        "神殿である本を見つけたら\n"
        "わしのところへ\n"
        "持ってきておくれ。")},
};

const TextBlock kEmpty = {{"", "", "", "", "", ""}};

// The rows of a text: the caption, a blank row and the greeting from row 2
// on, or the conversation from row 0 on; lines past the last row are dropped.
TextRows RowsOf(const char* caption, const std::string& text) {
    TextRows rows;
    size_t row = 0;
    if (caption) {
        rows[0] = caption;
        row = 2;
    }
    size_t start = 0;
    while (row < rows.size()) {
        const size_t end = text.find('\n', start);
        rows[row++] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

const KeyedText* Find(int key, int talk_state) {
    // The hospital and the weapon shop have nothing to talk about: their
    // greeting stays whatever happens.
    if (key == kKeyHospital || key == kKeyWeaponShop) talk_state = 0;
    for (const KeyedText& t : kTexts) {
        if (t.key == key && t.talk_state == talk_state) return &t;
    }
    return nullptr;
}

}  // namespace

const TextBlock& BuildingText(int key, int talk_state) {
    constexpr size_t kCount = std::size(kTexts);
    // The rows as originally written, split once and kept for good.
    static const std::array<TextRows, kCount> rows = [] {
        std::array<TextRows, kCount> built;
        for (size_t i = 0; i < kCount; ++i) built[i] = RowsOf(kTexts[i].caption, kTexts[i].text);
        return built;
    }();
    static const std::array<TextBlock, kCount> blocks = [] {
        std::array<TextBlock, kCount> built;
        for (size_t i = 0; i < kCount; ++i) {
            for (int r = 0; r < kTextRows; ++r) built[i].rows[r] = rows[i][r].c_str();
        }
        return built;
    }();
    const KeyedText* t = Find(key, talk_state);
    return t ? blocks[t - kTexts] : kEmpty;
}

int SpokenBuildingTextRows(int key, int talk_state) {
    const KeyedText* t = Find(key, talk_state);
    if (!t) return 0;
    const std::string text = Tr(t->text);
    int rows = t->caption ? 3 : 1;
    for (char c : text) rows += c == '\n';
    return rows;
}

TextRows SpokenBuildingText(int key, int talk_state) {
    const KeyedText* t = Find(key, talk_state);
    if (!t) return {};
    return RowsOf(t->caption ? Tr(t->caption) : nullptr, Tr(t->text));
}
