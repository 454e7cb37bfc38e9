	.file	"ScreenTexts.cpp"
	.text
	.align 2
	.p2align 4
	.type	_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0, @function
_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0:
.LFB5212:
	.cfi_startproc
	movq	%rdi, %rax
	movq	80(%rdi), %rdi
	movq	88(%rax), %rcx
	subq	%rdi, %rcx
	sarq	$6, %rcx
	cmpq	%rcx, %rsi
	jnb	.L1
	salq	$6, %rsi
	movq	248(%rax), %rcx
	addq	%rsi, %rdi
	cmpq	%rcx, 256(%rax)
	je	.L21
	testq	%rdi, %rdi
	je	.L1
	testb	%dl, %dl
	je	.L4
	testq	%rcx, %rcx
	je	.L22
	pxor	%xmm2, %xmm2
	cvtsd2ss	%xmm1, %xmm1
	addss	20(%rcx), %xmm1
	cvtsi2ssl	24(%rdi), %xmm2
	cvttss2sil	%xmm2, %edx
	pxor	%xmm2, %xmm2
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	sarl	%eax
	cvtsi2sdl	%eax, %xmm2
	subsd	%xmm2, %xmm0
	cvtsd2ss	%xmm0, %xmm0
	jmp	_ZN2tk5Image4drawEff@PLT
	.p2align 4,,10
	.p2align 3
.L21:
	testq	%rdi, %rdi
	je	.L1
	testb	%dl, %dl
	jne	.L1
.L4:
	pxor	%xmm2, %xmm2
	cvtsi2ssl	24(%rdi), %xmm2
	cvttss2sil	%xmm2, %edx
	pxor	%xmm2, %xmm2
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	sarl	%eax
	cvtsi2sdl	%eax, %xmm2
	subsd	%xmm2, %xmm0
	pxor	%xmm2, %xmm2
	cvtsi2ssl	28(%rdi), %xmm2
	cvtsd2ss	%xmm0, %xmm0
	cvttss2sil	%xmm2, %edx
	pxor	%xmm2, %xmm2
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	sarl	%eax
	cvtsi2sdl	%eax, %xmm2
	subsd	%xmm2, %xmm1
	cvtsd2ss	%xmm1, %xmm1
	jmp	_ZN2tk5Image4drawEff@PLT
	.p2align 4,,10
	.p2align 3
.L1:
	ret
	.p2align 4,,10
	.p2align 3
.L22:
	ret
	.cfi_endproc
.LFE5212:
	.size	_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0, .-_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0
	.align 2
	.p2align 4
	.type	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0, @function
_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0:
.LFB5213:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdx, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rsi, %rbx
	subq	$32, %rsp
	.cfi_def_cfa_offset 64
	movq	248(%rdi), %r12
	movsd	%xmm0, 8(%rsp)
	cmpq	%r12, 256(%rdi)
	je	.L37
	testb	%cl, %cl
	je	.L26
	testq	%r12, %r12
	je	.L23
	movq	%rdx, %rsi
	movq	%rbx, %rdi
	movsd	%xmm1, 24(%rsp)
	call	_ZNK2tk12TrueTypeFont11stringWidthERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	movss	%xmm0, 20(%rsp)
	call	_ZNK2tk12TrueTypeFont12stringHeightERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	movss	20(%rsp), %xmm2
	movsd	24(%rsp), %xmm1
	pxor	%xmm0, %xmm0
	mulss	.LC0(%rip), %xmm2
	cvtsd2ss	%xmm1, %xmm1
	addss	20(%r12), %xmm1
	cvtss2sd	%xmm2, %xmm0
	addsd	8(%rsp), %xmm0
	cvtsd2ss	%xmm0, %xmm0
.L28:
	addq	$32, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	jmp	_ZN2tk12TrueTypeFont10drawStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEff@PLT
	.p2align 4,,10
	.p2align 3
.L26:
	.cfi_restore_state
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	movsd	%xmm1, 24(%rsp)
	call	_ZNK2tk12TrueTypeFont11stringWidthERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	movss	%xmm0, 20(%rsp)
	call	_ZNK2tk12TrueTypeFont12stringHeightERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	movss	20(%rsp), %xmm2
	mulss	.LC0(%rip), %xmm2
	movaps	%xmm0, %xmm3
	movsd	24(%rsp), %xmm1
	pxor	%xmm0, %xmm0
	mulss	.LC1(%rip), %xmm3
	cvtss2sd	%xmm2, %xmm0
	pxor	%xmm2, %xmm2
	addsd	8(%rsp), %xmm0
	cvtss2sd	%xmm3, %xmm2
	addsd	%xmm2, %xmm1
	cvtsd2ss	%xmm0, %xmm0
	cvtsd2ss	%xmm1, %xmm1
	jmp	.L28
	.p2align 4,,10
	.p2align 3
.L37:
	testb	%cl, %cl
	je	.L26
.L23:
	addq	$32, %rsp
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE5213:
	.size	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0, .-_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB2:
	.text
.LHOTB2:
	.align 2
	.p2align 4
	.type	_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm, @function
_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm:
.LFB4408:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA4408
	movabsq	$1117984489315730401, %r9
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rsi, %rbx
	movq	%rdx, %rsi
	subq	$104, %rsp
	.cfi_def_cfa_offset 160
	movq	(%rdi), %rdx
	movq	200(%rdx), %r8
	movq	208(%rdx), %rax
	subq	%r8, %rax
	sarq	$2, %rax
	imulq	%r9, %rax
	cmpq	%rax, %rcx
	jnb	.L38
	movq	%rcx, %rax
	salq	$5, %rax
	addq	%rcx, %rax
	leaq	(%r8,%rax,4), %rax
	testq	%rax, %rax
	je	.L38
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	cmpb	$0, 280(%rdi)
	cvtsi2ssl	524(%rdx), %xmm0
	addss	20(%rax), %xmm0
	cvtsi2ssl	244(%rdi), %xmm1
	movaps	%xmm0, %xmm3
	addss	%xmm1, %xmm3
	movss	%xmm3, 8(%rsp)
	je	.L40
	movq	80(%rdx), %rdi
	movq	88(%rdx), %rdx
	subq	%rdi, %rdx
	sarq	$6, %rdx
	cmpq	%rdx, %rsi
	jnb	.L38
	pxor	%xmm0, %xmm0
	salq	$6, %rsi
	pxor	%xmm1, %xmm1
	pxor	%xmm2, %xmm2
	addq	%rsi, %rdi
	cvtsi2ssl	28(%rdi), %xmm0
	cvttss2sil	%xmm0, %ecx
	pxor	%xmm0, %xmm0
	cvtsi2ssl	24(%rdi), %xmm0
	movl	%ecx, %edx
	shrl	$31, %edx
	addl	%ecx, %edx
	cvttss2sil	%xmm0, %ecx
	movss	16(%rax), %xmm0
	addq	$104, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	sarl	%edx
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	cvtsi2ssl	%edx, %xmm1
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	movl	%ecx, %edx
	shrl	$31, %edx
	addl	%ecx, %edx
	subss	%xmm1, %xmm3
	sarl	%edx
	cvtsi2ssl	%edx, %xmm2
	movaps	%xmm3, %xmm1
	subss	%xmm2, %xmm0
.LEHB0:
	jmp	_ZN2tk5Image4drawEff@PLT
.LEHE0:
	.p2align 4,,10
	.p2align 3
.L40:
	.cfi_restore_state
	movss	16(%rax), %xmm4
	leaq	48(%rsp), %r12
	leaq	32(%rsp), %rax
	movq	%rbx, %rdi
	movq	%rax, (%rsp)
	leaq	952(%rdx), %r14
	movq	%r12, 32(%rsp)
	movss	%xmm4, 12(%rsp)
	call	strlen@PLT
	movq	%rax, 64(%rsp)
	movq	%rax, %rbp
	cmpq	$15, %rax
	ja	.L63
	cmpq	$1, %rax
	je	.L64
	movq	%r12, %rdx
	testq	%rax, %rax
	jne	.L65
.L44:
	movq	%rax, 40(%rsp)
	movq	(%rsp), %rsi
	movq	%r14, %rdi
	movb	$0, (%rdx,%rax)
.LEHB1:
	call	_ZNK2tk12TrueTypeFont11stringWidthERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE1:
	mulss	.LC0(%rip), %xmm0
	leaq	80(%rsp), %r13
	movq	%rbx, %rdi
	addss	12(%rsp), %xmm0
	movq	%r13, 64(%rsp)
	leaq	64(%rsp), %r15
	movss	%xmm0, 12(%rsp)
	call	strlen@PLT
	movq	%rax, 24(%rsp)
	movq	%rax, %rbp
	cmpq	$15, %rax
	ja	.L66
	cmpq	$1, %rax
	je	.L67
	movq	%r13, %rdx
	testq	%rax, %rax
	jne	.L68
.L48:
	movq	%rax, 72(%rsp)
	movss	8(%rsp), %xmm1
	movq	%r15, %rsi
	movq	%r14, %rdi
	movb	$0, (%rdx,%rax)
	movss	12(%rsp), %xmm0
.LEHB2:
	call	_ZN2tk12TrueTypeFont10drawStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEff@PLT
.LEHE2:
	movq	64(%rsp), %rdi
	cmpq	%r13, %rdi
	je	.L49
	movq	80(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L49:
	movq	32(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L38
	movq	48(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L38:
	addq	$104, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L67:
	.cfi_restore_state
	movzbl	(%rbx), %edx
	movb	%dl, 80(%rsp)
	movq	%r13, %rdx
	jmp	.L48
	.p2align 4,,10
	.p2align 3
.L64:
	movzbl	(%rbx), %edx
	movb	%dl, 48(%rsp)
	movq	%r12, %rdx
	jmp	.L44
	.p2align 4,,10
	.p2align 3
.L66:
	leaq	24(%rsp), %rsi
	xorl	%edx, %edx
	movq	%r15, %rdi
.LEHB3:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE3:
	movq	%rax, 64(%rsp)
	movq	%rax, %rdi
	movq	24(%rsp), %rax
	movq	%rax, 80(%rsp)
.L46:
	movq	%rbp, %rdx
	movq	%rbx, %rsi
	call	memcpy@PLT
	movq	24(%rsp), %rax
	movq	64(%rsp), %rdx
	jmp	.L48
	.p2align 4,,10
	.p2align 3
.L63:
	movq	(%rsp), %rdi
	leaq	64(%rsp), %rsi
	xorl	%edx, %edx
.LEHB4:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE4:
	movq	%rax, 32(%rsp)
	movq	%rax, %rdi
	movq	64(%rsp), %rax
	movq	%rax, 48(%rsp)
.L42:
	movq	%rbp, %rdx
	movq	%rbx, %rsi
	call	memcpy@PLT
	movq	64(%rsp), %rax
	movq	32(%rsp), %rdx
	jmp	.L44
	.p2align 4,,10
	.p2align 3
.L65:
	movq	%r12, %rdi
	jmp	.L42
	.p2align 4,,10
	.p2align 3
.L68:
	movq	%r13, %rdi
	jmp	.L46
.L56:
	movq	%rax, %rbx
	jmp	.L51
.L55:
	movq	%rax, %rbx
	jmp	.L52
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA4408:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE4408-.LLSDACSB4408
.LLSDACSB4408:
	.uleb128 .LEHB0-.LFB4408
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB1-.LFB4408
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L55-.LFB4408
	.uleb128 0
	.uleb128 .LEHB2-.LFB4408
	.uleb128 .LEHE2-.LEHB2
	.uleb128 .L56-.LFB4408
	.uleb128 0
	.uleb128 .LEHB3-.LFB4408
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L55-.LFB4408
	.uleb128 0
	.uleb128 .LEHB4-.LFB4408
	.uleb128 .LEHE4-.LEHB4
	.uleb128 0
	.uleb128 0
.LLSDACSE4408:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC4408
	.type	_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm.cold, @function
_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm.cold:
.LFSB4408:
.L51:
	.cfi_def_cfa_offset 160
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L52:
	movq	(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB5:
	call	_Unwind_Resume@PLT
.LEHE5:
	.cfi_endproc
.LFE4408:
	.section	.gcc_except_table
.LLSDAC4408:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC4408-.LLSDACSBC4408
.LLSDACSBC4408:
	.uleb128 .LEHB5-.LCOLDB2
	.uleb128 .LEHE5-.LEHB5
	.uleb128 0
	.uleb128 0
.LLSDACSEC4408:
	.section	.text.unlikely
	.text
	.size	_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm, .-_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm
	.section	.text.unlikely
	.size	_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm.cold, .-_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm.cold
.LCOLDE2:
	.text
.LHOTE2:
	.section	.rodata.str1.8,"aMS",@progbits,1
	.align 8
.LC5:
	.string	"bursts must touch the dot at the same time"
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC6:
	.string	"es"
.LC7:
	.string	"fr"
.LC8:
	.string	"de"
.LC9:
	.string	"it"
.LC10:
	.string	"ko"
.LC11:
	.string	"ja"
.LC24:
	.string	"zh"
.LC25:
	.string	"yes"
.LC26:
	.string	"no"
.LC27:
	.string	"bursts must touch the dot"
.LC29:
	.string	"at the same time"
	.section	.rodata.str1.8
	.align 8
.LC30:
	.string	"basic_string: construction from null is not valid"
	.section	.text.unlikely
	.align 2
.LCOLDB40:
	.text
.LHOTB40:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria15drawScreenTextsEv
	.type	_ZN8halvoria15drawScreenTextsEv, @function
_ZN8halvoria15drawScreenTextsEv:
.LFB4426:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA4426
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	movq	%rdi, %rbx
	subq	$776, %rsp
	.cfi_def_cfa_offset 832
	movl	112(%rdi), %esi
	movl	48(%rdi), %r8d
	movzbl	52(%rdi), %ecx
	movl	108(%rdi), %r9d
	movq	%rdi, 96(%rsp)
	movl	%esi, %eax
	shrl	$31, %eax
	addl	%esi, %eax
	sarl	%eax
	cmpb	$0, 53(%rdi)
	movl	%eax, %edx
	je	.L70
	xorl	%eax, %eax
	leaq	104(%rsp), %rdi
	pxor	%xmm1, %xmm1
	movl	$34, %ecx
	rep stosq
	leal	-224(%rsi), %ecx
	movq	.LC16(%rip), %rax
	movsd	.LC15(%rip), %xmm0
	movsd	.LC14(%rip), %xmm3
	cvtsi2sdl	%r9d, %xmm1
	mulsd	.LC12(%rip), %xmm1
	movb	$1, 120(%rsp)
	movq	%rax, 176(%rsp)
	movq	.LC17(%rip), %rax
	movsd	%xmm3, 112(%rsp)
	movsd	.LC13(%rip), %xmm2
	movq	%rax, 192(%rsp)
	movl	%ecx, %eax
	shrl	$31, %eax
	movsd	%xmm0, 128(%rsp)
	movsd	%xmm0, 160(%rsp)
	mulsd	%xmm2, %xmm1
	addl	%ecx, %eax
	pxor	%xmm0, %xmm0
	andl	$-2, %eax
	movb	$1, 136(%rsp)
	cvtsi2sdl	%eax, %xmm0
	movq	.LC18(%rip), %rax
	movsd	%xmm3, 144(%rsp)
	movsd	.LC19(%rip), %xmm3
	movb	$1, 152(%rsp)
	movq	%rax, 224(%rsp)
	leal	(%rdx,%rdx), %eax
	addsd	%xmm1, %xmm1
	movb	$1, 168(%rsp)
	movsd	%xmm0, 208(%rsp)
	pxor	%xmm0, %xmm0
	cvtsi2sdl	%eax, %xmm0
	movb	$1, 184(%rsp)
	movb	$1, 200(%rsp)
	movb	$1, 232(%rsp)
	movsd	%xmm1, 104(%rsp)
	movsd	%xmm1, 248(%rsp)
	mulsd	%xmm3, %xmm0
	movsd	%xmm1, 256(%rsp)
	movsd	%xmm1, 264(%rsp)
	movsd	%xmm0, 240(%rsp)
	pxor	%xmm0, %xmm0
	cvtsi2sdl	%esi, %xmm0
	mulsd	%xmm3, %xmm0
	subsd	.LC20(%rip), %xmm0
	mulsd	%xmm2, %xmm0
	addsd	%xmm0, %xmm0
	movsd	%xmm0, 288(%rsp)
	movsd	%xmm0, 296(%rsp)
	movsd	%xmm0, 304(%rsp)
	movapd	.LC3(%rip), %xmm2
	movsd	%xmm1, 272(%rsp)
	movsd	%xmm0, 312(%rsp)
.L73:
	movq	.LC21(%rip), %rax
	movl	$60, %r14d
	movsd	%xmm1, 280(%rsp)
	movsd	%xmm0, 320(%rsp)
	movq	%rax, 340(%rsp)
	movsd	%xmm0, 328(%rsp)
	movaps	%xmm2, 352(%rsp)
.L71:
	leaq	.LC7(%rip), %rax
	leaq	.LC6(%rip), %rdx
	movl	%r14d, 368(%rsp)
	movq	%rdx, %xmm0
	movq	%rax, %xmm5
	leaq	.LC8(%rip), %rdx
	punpcklqdq	%xmm5, %xmm0
	leaq	.LC9(%rip), %rax
	leaq	384(%rsp), %rbp
	movq	%rax, %xmm6
	movaps	%xmm0, 384(%rsp)
	leaq	.LC11(%rip), %rax
	movq	%rbp, %r12
	movq	%rdx, %xmm0
	movq	%rax, %xmm7
	leaq	.LC10(%rip), %rdx
	punpcklqdq	%xmm6, %xmm0
	leaq	.LC24(%rip), %rax
	leaq	1056(%rbx), %r13
	movaps	%xmm0, 400(%rsp)
	movq	%rdx, %xmm0
	leaq	440(%rsp), %r15
	movq	%rax, 432(%rsp)
	punpcklqdq	%xmm7, %xmm0
	movaps	%xmm0, 416(%rsp)
	.p2align 4,,10
	.p2align 3
.L80:
	movq	(%r12), %rsi
	movq	%r13, %rdi
	call	_ZNKSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE7compareEPKc@PLT
	testl	%eax, %eax
	je	.L215
	addq	$8, %r12
	cmpq	%r12, %r15
	jne	.L80
	movl	116(%rbx), %eax
	movb	$0, 376(%rsp)
	cmpl	$101, %eax
	je	.L81
.L213:
	xorl	%r13d, %r13d
	cmpl	$102, %eax
	je	.L216
.L84:
	cmpl	$103, %eax
	je	.L217
.L86:
	cmpl	$104, %eax
	je	.L218
.L94:
	cmpl	$105, %eax
	je	.L219
.L99:
	cmpl	$5, %eax
	jg	.L69
	cmpl	$4, 192(%rbx)
	je	.L69
	movl	$255, %edx
	movl	$255, %esi
	movl	$255, %edi
	cvttss2sil	148(%rbx), %ecx
.LEHB6:
	call	_ZN2tk12setDrawColorEiiii@PLT
.LEHE6:
	movl	116(%rbx), %eax
	testl	%eax, %eax
	je	.L220
	jle	.L69
	leal	-1(%rax), %edx
	testb	%r13b, %r13b
	jne	.L221
	cmpl	$5, %eax
	jne	.L126
	movl	336(%rsp), %eax
	testl	%eax, %eax
	jle	.L127
	pxor	%xmm0, %xmm0
	leaq	32(%rsp), %r14
	addq	$904, %rbx
	cvtsi2ssl	%eax, %xmm0
	leaq	.LC27(%rip), %rax
	movq	%rax, 32(%rsp)
	leaq	.LC29(%rip), %rax
	leaq	64(%rsp), %r15
	movq	%rax, 48(%rsp)
	leaq	400(%rsp), %r12
	movaps	%xmm0, %xmm1
	xorps	.LC28(%rip), %xmm1
	movss	%xmm0, 56(%rsp)
	movss	%xmm1, 40(%rsp)
.L147:
	movq	(%r14), %r13
	movq	%r12, 384(%rsp)
	testq	%r13, %r13
	je	.L148
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%rax, 64(%rsp)
	movq	%rax, %rcx
	cmpq	$15, %rax
	ja	.L222
	cmpq	$1, %rax
	je	.L223
	testq	%rax, %rax
	jne	.L224
.L133:
	movq	%r12, %rdx
.L132:
	movq	%rax, 392(%rsp)
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	movb	$0, (%rdx,%rax)
.LEHB7:
	call	_ZNK2tk12TrueTypeFont11stringWidthERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE7:
	movq	384(%rsp), %rdi
	movss	%xmm0, (%rsp)
	cmpq	%r12, %rdi
	je	.L134
	movq	400(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L134:
	movq	%r13, %rdi
	movq	%r12, 384(%rsp)
	call	strlen@PLT
	movq	%rax, 64(%rsp)
	movq	%rax, %rcx
	cmpq	$15, %rax
	ja	.L225
	cmpq	$1, %rax
	je	.L226
	testq	%rax, %rax
	jne	.L227
.L139:
	movq	%r12, %rdx
.L138:
	movq	%rax, 392(%rsp)
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	movb	$0, (%rdx,%rax)
.LEHB8:
	call	_ZNK2tk12TrueTypeFont12stringHeightERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE8:
	movq	384(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L140
	movq	400(%rsp), %rax
	movss	%xmm0, 8(%rsp)
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	movss	8(%rsp), %xmm0
.L140:
	mulss	.LC1(%rip), %xmm0
	pxor	%xmm1, %xmm1
	pxor	%xmm7, %xmm7
	movq	%r13, %rdi
	movq	%r12, 384(%rsp)
	cvtss2sd	%xmm0, %xmm1
	movss	.LC0(%rip), %xmm0
	mulss	(%rsp), %xmm0
	addsd	320(%rsp), %xmm1
	cvtsd2ss	%xmm1, %xmm1
	addss	8(%r14), %xmm1
	cvtss2sd	%xmm0, %xmm0
	addsd	280(%rsp), %xmm0
	movss	%xmm1, 8(%rsp)
	cvtsd2ss	%xmm0, %xmm7
	movss	%xmm7, (%rsp)
	call	strlen@PLT
	movss	8(%rsp), %xmm1
	cmpq	$15, %rax
	movq	%rax, 64(%rsp)
	movq	%rax, %rcx
	ja	.L228
	cmpq	$1, %rax
	je	.L229
	testq	%rax, %rax
	jne	.L230
.L145:
	movq	%r12, %rdx
.L144:
	movq	%rax, 392(%rsp)
	movss	(%rsp), %xmm0
	movq	%rbp, %rsi
	movq	%rbx, %rdi
	movb	$0, (%rdx,%rax)
.LEHB9:
	call	_ZN2tk12TrueTypeFont10drawStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEff@PLT
.LEHE9:
	movq	384(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L146
	movq	400(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L146:
	addq	$16, %r14
	cmpq	%r14, %r15
	jne	.L147
.L69:
	addq	$776, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L70:
	.cfi_restore_state
	testb	%cl, %cl
	je	.L72
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	xorl	%eax, %eax
	movl	$34, %ecx
	cvtsi2sdl	%esi, %xmm0
	movsd	.LC22(%rip), %xmm3
	leaq	104(%rsp), %rdi
	movsd	.LC13(%rip), %xmm2
	rep stosq
	cvtsi2sdl	%r9d, %xmm1
	leal	-79(%rsi), %ecx
	mulsd	.LC23(%rip), %xmm1
	movl	%ecx, %eax
	movb	$1, 232(%rsp)
	shrl	$31, %eax
	mulsd	%xmm3, %xmm0
	addl	%ecx, %eax
	leal	-119(%rsi), %ecx
	subl	$224, %esi
	subsd	.LC20(%rip), %xmm0
	andl	$-2, %eax
	mulsd	%xmm2, %xmm1
	mulsd	%xmm2, %xmm0
	pxor	%xmm2, %xmm2
	cvtsi2sdl	%eax, %xmm2
	movl	%ecx, %eax
	shrl	$31, %eax
	addl	%ecx, %eax
	addsd	%xmm1, %xmm1
	andl	$-2, %eax
	movsd	%xmm2, 128(%rsp)
	pxor	%xmm2, %xmm2
	addsd	%xmm0, %xmm0
	movdqa	128(%rsp), %xmm4
	cvtsi2sdl	%eax, %xmm2
	movl	%esi, %eax
	movsd	%xmm1, 104(%rsp)
	shrl	$31, %eax
	movaps	%xmm4, 112(%rsp)
	movsd	%xmm1, 248(%rsp)
	addl	%esi, %eax
	movsd	%xmm0, 288(%rsp)
	andl	$-2, %eax
	movsd	%xmm2, 160(%rsp)
	pxor	%xmm2, %xmm2
	movdqa	160(%rsp), %xmm5
	movsd	%xmm1, 256(%rsp)
	cvtsi2sdl	%eax, %xmm2
	movq	.LC16(%rip), %rax
	movaps	%xmm5, 144(%rsp)
	movq	%rax, 224(%rsp)
	leal	(%rdx,%rdx), %eax
	movsd	%xmm0, 296(%rsp)
	movsd	%xmm2, 176(%rsp)
	movsd	%xmm2, 192(%rsp)
	movsd	%xmm2, 208(%rsp)
	pxor	%xmm2, %xmm2
	movsd	%xmm1, 264(%rsp)
	cvtsi2sdl	%eax, %xmm2
	movsd	%xmm0, 304(%rsp)
	movsd	%xmm1, 272(%rsp)
	movsd	%xmm0, 312(%rsp)
	mulsd	%xmm3, %xmm2
	movsd	%xmm2, 240(%rsp)
	movapd	.LC4(%rip), %xmm2
	jmp	.L73
	.p2align 4,,10
	.p2align 3
.L72:
	movl	%r9d, %eax
	addl	$1, %r8d
	leal	-75(%rsi), %edi
	movl	%esi, %ecx
	leal	(%r8,%r8), %r11d
	pxor	%xmm1, %xmm1
	shrl	$31, %eax
	pxor	%xmm4, %xmm4
	addl	%r9d, %eax
	subl	%r11d, %edi
	pxor	%xmm3, %xmm3
	subl	%r11d, %ecx
	sarl	%eax
	movl	%ecx, %r10d
	pxor	%xmm0, %xmm0
	imull	%r8d, %eax
	shrl	$31, %r10d
	addl	%ecx, %r10d
	sarl	%r10d
	cvtsi2sdl	%eax, %xmm1
	movl	%edi, %eax
	shrl	$31, %eax
	imull	%r8d, %r10d
	addl	%edi, %eax
	imull	$-115, %r8d, %edi
	sarl	%eax
	imull	%r8d, %eax
	movapd	%xmm1, %xmm2
	addl	%ecx, %edi
	unpcklpd	%xmm2, %xmm2
	cvtsi2sdl	%eax, %xmm4
	movl	%edi, %eax
	shrl	$31, %eax
	addl	%edi, %eax
	imull	$-110, %r8d, %edi
	sarl	%eax
	imull	%r8d, %eax
	addl	%ecx, %edi
	cvtsi2sdl	%eax, %xmm3
	movl	%edi, %eax
	shrl	$31, %eax
	addl	%edi, %eax
	sarl	%eax
	imull	%r8d, %eax
	cvtsi2sdl	%eax, %xmm0
	cmpl	$1, %r8d
	je	.L231
	imull	$-77, %r8d, %ecx
	pxor	%xmm8, %xmm8
	pxor	%xmm6, %xmm6
	pxor	%xmm5, %xmm5
	movapd	%xmm0, %xmm7
	addl	%esi, %ecx
	movl	%ecx, %eax
	shrl	$31, %eax
	addl	%ecx, %eax
	movl	%r8d, %ecx
	sarl	%eax
	imull	%r8d, %eax
	cvtsi2sdl	%eax, %xmm8
	leal	0(,%r8,8), %eax
	subl	%eax, %ecx
	sall	$4, %ecx
	addl	%esi, %ecx
	movl	%ecx, %eax
	shrl	$31, %eax
	addl	%ecx, %eax
	imull	$-102, %r8d, %ecx
	sarl	%eax
	imull	%r8d, %eax
	addl	%esi, %ecx
	cvtsi2sdl	%eax, %xmm6
	movl	%ecx, %eax
	shrl	$31, %eax
	addl	%ecx, %eax
	sarl	%eax
	imull	%r8d, %eax
	cvtsi2sdl	%eax, %xmm5
.L75:
	xorl	%eax, %eax
	leaq	104(%rsp), %rdi
	movl	$34, %ecx
	movl	$255, %r14d
	rep stosq
	movl	%edx, %eax
	movsd	%xmm0, 176(%rsp)
	pxor	%xmm0, %xmm0
	imull	%r8d, %eax
	movsd	%xmm1, 104(%rsp)
	cvtsi2sdl	%r10d, %xmm0
	movsd	%xmm3, 144(%rsp)
	pxor	%xmm3, %xmm3
	movsd	%xmm4, 128(%rsp)
	movdqa	128(%rsp), %xmm4
	cvtsi2sdl	%eax, %xmm3
	leal	(%r8,%r8,4), %eax
	movsd	%xmm6, 192(%rsp)
	leal	0(,%rax,8), %edx
	sall	$2, %eax
	movaps	%xmm4, 112(%rsp)
	unpcklpd	%xmm0, %xmm0
	movd	%edx, %xmm6
	movsd	%xmm8, 160(%rsp)
	movaps	%xmm0, 288(%rsp)
	movapd	%xmm3, %xmm4
	movaps	%xmm0, 304(%rsp)
	movaps	%xmm0, 320(%rsp)
	movd	%eax, %xmm0
	unpcklpd	%xmm1, %xmm4
	punpckldq	%xmm6, %xmm0
	movaps	%xmm4, 240(%rsp)
	movsd	%xmm7, 208(%rsp)
	cvtdq2pd	%xmm0, %xmm0
	movsd	%xmm5, 224(%rsp)
	movaps	%xmm2, 256(%rsp)
	movaps	%xmm2, 272(%rsp)
	cmpl	$1, %r8d
	jne	.L76
	addl	$4, %r9d
	pxor	%xmm1, %xmm1
	movl	$18, 336(%rsp)
	movl	$60, %r14d
	movsd	%xmm3, 288(%rsp)
	movl	%r9d, %eax
	shrl	$31, %eax
	addl	%r9d, %eax
	sarl	%eax
	cvtsi2sdl	%eax, %xmm1
	movsd	%xmm1, 272(%rsp)
.L76:
	movl	%r11d, 340(%rsp)
	movl	%edx, 344(%rsp)
	movaps	%xmm0, 352(%rsp)
	jmp	.L71
	.p2align 4,,10
	.p2align 3
.L215:
	movl	116(%rbx), %eax
	movb	$1, 376(%rsp)
	cmpl	$101, %eax
	je	.L78
	movl	$1, %r13d
.L235:
	cmpl	$102, %eax
	jne	.L84
.L216:
	movl	$80, %esi
	movl	$80, %edx
	movl	$80, %edi
	cvttss2sil	148(%rbx), %ecx
.LEHB10:
	call	_ZN2tk12setDrawColorEiiii@PLT
	movq	296(%rbx), %rsi
	cmpq	%rsi, 304(%rbx)
	je	.L214
	pxor	%xmm0, %xmm0
	pxor	%xmm1, %xmm1
	leaq	1000(%rbx), %rdi
	cvtsd2ss	352(%rsp), %xmm0
	cvtsd2ss	360(%rsp), %xmm1
	call	_ZN2tk12TrueTypeFont10drawStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEff@PLT
.L214:
	movl	116(%rbx), %eax
	cmpl	$103, %eax
	jne	.L86
.L217:
	cvttss2sil	148(%rbx), %ecx
	movl	%r14d, %edx
	movl	%r14d, %esi
	movl	%r14d, %edi
	call	_ZN2tk12setDrawColorEiiii@PLT
	movsd	104(%rsp), %xmm0
	movsd	%xmm0, (%rsp)
	testb	%r13b, %r13b
	jne	.L232
	leaq	64(%rsp), %r15
	xorl	%edx, %edx
	movq	%rbp, %rdi
	movq	$22, 64(%rsp)
	movq	%r15, %rsi
	leaq	400(%rsp), %r12
	leaq	952(%rbx), %r14
	movq	%r12, 384(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE10:
	movq	64(%rsp), %rdx
	movq	%r14, %rsi
	movq	%rbx, %rdi
	movdqa	.LC32(%rip), %xmm0
	movabsq	$2407013925139868784, %rcx
	movq	%rax, 384(%rsp)
	movq	%rdx, 400(%rsp)
	movsd	144(%rsp), %xmm1
	movups	%xmm0, (%rax)
	movsd	(%rsp), %xmm0
	movq	%rcx, 14(%rax)
	movq	384(%rsp), %rax
	movq	%rdx, 392(%rsp)
	movzbl	152(%rsp), %ecx
	movb	$0, (%rax,%rdx)
	movq	%rbp, %rdx
.LEHB11:
	call	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0
.LEHE11:
	movq	384(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L90
	movq	400(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L90:
	movl	116(%rbx), %eax
	cmpl	$104, %eax
	je	.L233
	cmpl	$105, %eax
	jne	.L99
	movl	$150, %edx
	movl	$150, %esi
	movl	$150, %edi
	cvttss2sil	148(%rbx), %ecx
.LEHB12:
	call	_ZN2tk12setDrawColorEiiii@PLT
	movsd	104(%rsp), %xmm0
	jmp	.L100
	.p2align 4,,10
	.p2align 3
.L232:
	movzbl	168(%rsp), %edx
	movl	$9, %esi
	movq	%rbx, %rdi
	movsd	160(%rsp), %xmm1
	call	_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0
	movl	116(%rbx), %eax
	cmpl	$104, %eax
	je	.L234
	cmpl	$105, %eax
	jne	.L99
	movl	$150, %edx
	movl	$150, %esi
	movl	$150, %edi
	cvttss2sil	148(%rbx), %ecx
	call	_ZN2tk12setDrawColorEiiii@PLT
	movsd	104(%rsp), %xmm0
	.p2align 4,,10
	.p2align 3
.L164:
	movzbl	232(%rsp), %edx
	movl	$10, %esi
	movq	%rbx, %rdi
	movsd	224(%rsp), %xmm1
	call	_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0
	jmp	.L101
	.p2align 4,,10
	.p2align 3
.L78:
	movl	$255, %edx
	movl	$255, %esi
	movl	$255, %edi
	movl	$1, %r13d
	cvttss2sil	148(%rbx), %ecx
	call	_ZN2tk12setDrawColorEiiii@PLT
	movzbl	136(%rsp), %edx
	movl	$8, %esi
	movq	%rbx, %rdi
	movsd	128(%rsp), %xmm1
	movsd	104(%rsp), %xmm0
	call	_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0
	movl	116(%rbx), %eax
	jmp	.L235
	.p2align 4,,10
	.p2align 3
.L231:
	leal	-142(%rsi), %edi
	pxor	%xmm8, %xmm8
	subl	$220, %ecx
	pxor	%xmm6, %xmm6
	pxor	%xmm7, %xmm7
	pxor	%xmm5, %xmm5
	movl	%edi, %eax
	shrl	$31, %eax
	addl	%edi, %eax
	leal	-152(%rsi), %edi
	subl	$202, %esi
	sarl	%eax
	cvtsi2sdl	%eax, %xmm8
	movl	%edi, %eax
	shrl	$31, %eax
	addl	%edi, %eax
	sarl	%eax
	cvtsi2sdl	%eax, %xmm6
	movl	%ecx, %eax
	shrl	$31, %eax
	addl	%ecx, %eax
	sarl	%eax
	cvtsi2sdl	%eax, %xmm7
	movl	%esi, %eax
	shrl	$31, %eax
	addl	%esi, %eax
	sarl	%eax
	cvtsi2sdl	%eax, %xmm5
	jmp	.L75
	.p2align 4,,10
	.p2align 3
.L219:
	movl	$150, %edx
	movl	$150, %esi
	movl	$150, %edi
	cvttss2sil	148(%rbx), %ecx
	call	_ZN2tk12setDrawColorEiiii@PLT
	movsd	104(%rsp), %xmm0
	testb	%r13b, %r13b
	jne	.L164
	leaq	400(%rsp), %r12
	leaq	64(%rsp), %r15
.L100:
	xorl	%edx, %edx
	movq	%r15, %rsi
	movq	%rbp, %rdi
	movsd	%xmm0, (%rsp)
	movq	%r12, 384(%rsp)
	movq	$36, 64(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE12:
	movq	64(%rsp), %rdx
	movsd	(%rsp), %xmm0
	movq	%rbx, %rdi
	movdqa	.LC35(%rip), %xmm1
	movq	%rax, 384(%rsp)
	leaq	904(%rbx), %rsi
	movq	%rdx, 400(%rsp)
	movzbl	216(%rsp), %ecx
	movups	%xmm1, (%rax)
	movdqa	.LC36(%rip), %xmm1
	movl	$1818588773, 32(%rax)
	movups	%xmm1, 16(%rax)
	movsd	208(%rsp), %xmm1
	movq	%rdx, 392(%rsp)
	movb	$0, (%rax,%rdx)
	movq	%rbp, %rdx
.LEHB13:
	call	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0
.LEHE13:
	movq	384(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L102
	movq	400(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L102:
	movl	$200, %edx
	movl	$200, %esi
	movl	$200, %edi
	cvttss2sil	148(%rbx), %ecx
.LEHB14:
	call	_ZN2tk12setDrawColorEiiii@PLT
.LEHE14:
.L101:
	movq	248(%rbx), %r12
	cmpq	%r12, 256(%rbx)
	je	.L118
	testq	%r12, %r12
	je	.L118
	leaq	496(%rsp), %r15
	movq	%r15, %rdi
	movq	%r15, 24(%rsp)
	call	_ZNSt8ios_baseC2Ev@PLT
	movq	8+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %r14
	leaq	16+_ZTVSt9basic_iosIcSt11char_traitsIcEE(%rip), %rax
	xorl	%esi, %esi
	movq	%rax, 496(%rsp)
	pxor	%xmm0, %xmm0
	xorl	%eax, %eax
	movw	%ax, 720(%rsp)
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movups	%xmm0, 728(%rsp)
	movups	%xmm0, 744(%rsp)
	movq	-24(%r14), %rdi
	movq	$0, 712(%rsp)
	addq	%rbp, %rdi
	movq	%r14, 384(%rsp)
	movq	%rax, (%rdi)
.LEHB15:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE15:
	movq	.LC37(%rip), %xmm0
	leaq	64+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%rax, 496(%rsp)
	leaq	448(%rsp), %rax
	movhps	.LC38(%rip), %xmm0
	movq	%rax, %rdi
	movq	%rax, 8(%rsp)
	movaps	%xmm0, 384(%rsp)
	pxor	%xmm0, %xmm0
	movaps	%xmm0, 400(%rsp)
	movaps	%xmm0, 416(%rsp)
	movaps	%xmm0, 432(%rsp)
	call	_ZNSt6localeC1Ev@PLT
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	%r15, %rdi
	leaq	392(%rsp), %rsi
	movq	%rax, 392(%rsp)
	leaq	480(%rsp), %rax
	movl	$16, 456(%rsp)
	movq	%rax, 16(%rsp)
	movq	%rax, 464(%rsp)
	movq	$0, 472(%rsp)
	movb	$0, 480(%rsp)
.LEHB16:
	call	_ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E@PLT
.LEHE16:
	movl	188(%rbx), %esi
	movq	%rbp, %rdi
.LEHB17:
	call	_ZNSolsEi@PLT
.LEHE17:
	leaq	80(%rsp), %rax
	movb	$0, 80(%rsp)
	leaq	64(%rsp), %r15
	movq	%rax, (%rsp)
	movq	%rax, 64(%rsp)
	movq	432(%rsp), %rax
	movq	$0, 72(%rsp)
	testq	%rax, %rax
	je	.L109
	movq	416(%rsp), %r8
	testq	%r8, %r8
	je	.L183
	cmpq	%rax, %r8
	jb	.L183
.L110:
	movq	424(%rsp), %rcx
	xorl	%edx, %edx
	xorl	%esi, %esi
	movq	%r15, %rdi
	subq	%rcx, %r8
.LEHB18:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE18:
.L112:
	leaq	64+_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	464(%rsp), %rdi
	movq	.LC37(%rip), %xmm0
	movq	%rax, 496(%rsp)
	movq	16(%rsp), %rax
	movhps	.LC39(%rip), %xmm0
	movaps	%xmm0, 384(%rsp)
	cmpq	%rax, %rdi
	je	.L114
	movq	480(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L114:
	movq	8(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 392(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%r14), %rax
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%r14, 384(%rsp)
	movq	24(%rsp), %rdi
	leaq	904(%rbx), %r14
	movq	%rdx, 384(%rsp,%rax)
	leaq	16+_ZTVSt9basic_iosIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 496(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	movq	%r15, %rsi
	movq	%r14, %rdi
.LEHB19:
	call	_ZNK2tk12TrueTypeFont11stringWidthERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	movq	%r15, %rsi
	movq	%r14, %rdi
	movss	%xmm0, 8(%rsp)
	call	_ZNK2tk12TrueTypeFont12stringHeightERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
	movaps	%xmm0, %xmm2
	pxor	%xmm0, %xmm0
	movq	%r15, %rsi
	movq	%r14, %rdi
	cvtsi2ssl	524(%rbx), %xmm0
	movss	20(%r12), %xmm1
	subss	%xmm0, %xmm1
	pxor	%xmm0, %xmm0
	cvtsi2ssl	344(%rsp), %xmm0
	addss	%xmm0, %xmm1
	movss	8(%rsp), %xmm0
	mulss	.LC0(%rip), %xmm0
	addss	16(%r12), %xmm0
	subss	%xmm2, %xmm1
	call	_ZN2tk12TrueTypeFont10drawStringERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEff@PLT
.LEHE19:
	movq	64(%rsp), %rdi
	movq	(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L118
	movq	80(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L118:
	movl	116(%rbx), %eax
	jmp	.L99
	.p2align 4,,10
	.p2align 3
.L218:
	movl	$150, %edx
	movl	$150, %esi
	movl	$150, %edi
	cvttss2sil	148(%rbx), %ecx
.LEHB20:
	call	_ZN2tk12setDrawColorEiiii@PLT
	movsd	104(%rsp), %xmm7
	movsd	%xmm7, (%rsp)
	testb	%r13b, %r13b
	jne	.L161
	leaq	952(%rbx), %r14
	leaq	400(%rsp), %r12
	leaq	64(%rsp), %r15
.L162:
	xorl	%edx, %edx
	movq	%r15, %rsi
	movq	%rbp, %rdi
	movq	%r12, 384(%rsp)
	movq	$35, 64(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE20:
	movq	64(%rsp), %rdx
	movq	%r14, %rsi
	movq	%rbx, %rdi
	movdqa	.LC33(%rip), %xmm0
	movq	%rax, 384(%rsp)
	movq	%rdx, 400(%rsp)
	movzbl	184(%rsp), %ecx
	movsd	176(%rsp), %xmm1
	movups	%xmm0, (%rax)
	movdqa	.LC34(%rip), %xmm0
	movups	%xmm0, 16(%rax)
	movsd	(%rsp), %xmm0
	movl	$1063348594, 31(%rax)
	movq	%rdx, 392(%rsp)
	movb	$0, (%rax,%rdx)
	movq	%rbp, %rdx
.LEHB21:
	call	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0
.LEHE21:
	movq	384(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L96
	movq	400(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L96:
	leaq	96(%rsp), %r12
	xorl	%ecx, %ecx
	movl	$6, %edx
	leaq	.LC25(%rip), %rsi
	movq	%r12, %rdi
.LEHB22:
	call	_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm
	movl	$1, %ecx
	movl	$7, %edx
	movq	%r12, %rdi
	leaq	.LC26(%rip), %rsi
	call	_ZN12_GLOBAL__N_111ScreenTexts6answerEPKcmm
	movl	116(%rbx), %eax
	jmp	.L94
.L234:
	movl	$150, %edx
	movl	$150, %esi
	movl	$150, %edi
	cvttss2sil	148(%rbx), %ecx
	call	_ZN2tk12setDrawColorEiiii@PLT
.L161:
	movzbl	200(%rsp), %edx
	movsd	(%rsp), %xmm0
	movl	$5, %esi
	movq	%rbx, %rdi
	movsd	192(%rsp), %xmm1
	call	_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0
	jmp	.L96
	.p2align 4,,10
	.p2align 3
.L81:
	movl	$255, %edx
	movl	$255, %esi
	movl	$255, %edi
	cvttss2sil	148(%rbx), %ecx
	leaq	400(%rsp), %r12
	call	_ZN2tk12setDrawColorEiiii@PLT
.LEHE22:
	movzbl	120(%rsp), %ecx
	movq	%rbp, %rdx
	movq	%rbx, %rdi
	movsd	112(%rsp), %xmm1
	movsd	104(%rsp), %xmm0
	movabsq	$4995694080727797571, %rax
	leaq	952(%rbx), %rsi
	movq	%r12, 384(%rsp)
	movq	%rax, 400(%rsp)
	movq	$8, 392(%rsp)
	movb	$0, 408(%rsp)
.LEHB23:
	call	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0
.LEHE23:
	movq	384(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L82
	movq	400(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L82:
	movl	116(%rbx), %eax
	jmp	.L213
.L220:
	movsd	104(%rsp), %xmm0
	xorl	%ecx, %ecx
	movq	%rbp, %rdx
	movq	%rbx, %rdi
	movsd	240(%rsp), %xmm1
	leaq	400(%rsp), %r12
	movabsq	$4704381786468925768, %rax
	leaq	856(%rbx), %rsi
	movq	%r12, 384(%rsp)
	movq	%rax, 400(%rsp)
	movq	$8, 392(%rsp)
	movb	$0, 408(%rsp)
.LEHB24:
	call	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0
.LEHE24:
	movq	384(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L69
	movq	400(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L69
.L126:
	movslq	%edx, %rdx
	leaq	_ZN12_GLOBAL__N_1L13tutorialLinesE(%rip), %rax
	movsd	288(%rsp,%rdx,8), %xmm1
	movq	(%rax,%rdx,8), %r14
	leaq	80(%rsp), %rax
	movq	%rax, (%rsp)
	movq	248(%rsp,%rdx,8), %r12
	movq	%rax, 64(%rsp)
	movsd	%xmm1, 8(%rsp)
	testq	%r14, %r14
	je	.L148
	movq	%r14, %rdi
	call	strlen@PLT
	movsd	8(%rsp), %xmm1
	cmpq	$15, %rax
	movq	%rax, 384(%rsp)
	movq	%rax, %r13
	ja	.L160
	cmpq	$1, %rax
	je	.L236
	leaq	64(%rsp), %r15
	testq	%rax, %rax
	jne	.L237
.L152:
	movq	64(%rsp), %rax
	movq	%r13, 72(%rsp)
	xorl	%ecx, %ecx
	movq	%r15, %rdx
	leaq	904(%rbx), %rsi
	movq	%r12, %xmm0
	movq	%rbx, %rdi
	movb	$0, (%rax,%r13)
.LEHB25:
	call	_ZN12_GLOBAL__N_111ScreenTexts4textERN2tk12TrueTypeFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEdNS_6HeightE.isra.0
.LEHE25:
	movq	64(%rsp), %rdi
	movq	(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L69
	movq	80(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L69
.L183:
	movq	%rax, %r8
	jmp	.L110
.L221:
	movsd	328(%rsp), %xmm1
	movsd	104(%rsp), %xmm0
	movslq	%edx, %rsi
	movq	%rbx, %rdi
	addq	$776, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	xorl	%edx, %edx
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
.LEHB26:
	jmp	_ZN12_GLOBAL__N_111ScreenTexts5imageEmdNS_6HeightE.isra.0
.LEHE26:
.L109:
	.cfi_restore_state
	leaq	464(%rsp), %rsi
	movq	%r15, %rdi
.LEHB27:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_assignERKS4_@PLT
.LEHE27:
	jmp	.L112
.L236:
	movzbl	(%r14), %eax
	leaq	64(%rsp), %r15
	movb	%al, 80(%rsp)
	jmp	.L152
.L127:
	leaq	80(%rsp), %rax
	movq	280(%rsp), %r12
	movq	$42, 384(%rsp)
	movl	$42, %r13d
	movq	%rax, (%rsp)
	leaq	.LC5(%rip), %r14
	movsd	320(%rsp), %xmm1
	movq	%rax, 64(%rsp)
.L160:
	leaq	64(%rsp), %r15
	xorl	%edx, %edx
	movq	%rbp, %rsi
	movsd	%xmm1, 8(%rsp)
	movq	%r15, %rdi
.LEHB28:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movsd	8(%rsp), %xmm1
	movq	%rax, 64(%rsp)
	movq	%rax, %rdi
	movq	384(%rsp), %rax
	movq	%rax, 80(%rsp)
.L150:
	movq	%r13, %rdx
	movq	%r14, %rsi
	movsd	%xmm1, 8(%rsp)
	call	memcpy@PLT
	movq	384(%rsp), %r13
	movsd	8(%rsp), %xmm1
	jmp	.L152
.L233:
	movl	$150, %edx
	movl	$150, %esi
	movl	$150, %edi
	cvttss2sil	148(%rbx), %ecx
	call	_ZN2tk12setDrawColorEiiii@PLT
	jmp	.L162
.L223:
	movzbl	0(%r13), %edx
	movb	%dl, 400(%rsp)
	jmp	.L133
.L229:
	movzbl	0(%r13), %edx
	movb	%dl, 400(%rsp)
	jmp	.L145
.L226:
	movzbl	0(%r13), %edx
	movb	%dl, 400(%rsp)
	jmp	.L139
.L228:
	movq	%rbp, %rdi
	xorl	%edx, %edx
	movq	%r15, %rsi
	movq	%rax, 16(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movss	8(%rsp), %xmm1
	movq	16(%rsp), %rcx
	movq	%rax, 384(%rsp)
	movq	%rax, %rdi
	movq	64(%rsp), %rax
	movq	%rax, 400(%rsp)
.L142:
	movq	%rcx, %rdx
	movq	%r13, %rsi
	movss	%xmm1, 8(%rsp)
	call	memcpy@PLT
	movq	64(%rsp), %rax
	movq	384(%rsp), %rdx
	movss	8(%rsp), %xmm1
	jmp	.L144
.L225:
	movq	%rbp, %rdi
	xorl	%edx, %edx
	movq	%r15, %rsi
	movq	%rax, 8(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	8(%rsp), %rcx
	movq	%rax, 384(%rsp)
	movq	%rax, %rdi
	movq	64(%rsp), %rax
	movq	%rax, 400(%rsp)
.L136:
	movq	%rcx, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	64(%rsp), %rax
	movq	384(%rsp), %rdx
	jmp	.L138
.L222:
	movq	%rbp, %rdi
	xorl	%edx, %edx
	movq	%r15, %rsi
	movq	%rax, (%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	(%rsp), %rcx
	movq	%rax, 384(%rsp)
	movq	%rax, %rdi
	movq	64(%rsp), %rax
	movq	%rax, 400(%rsp)
.L130:
	movq	%rcx, %rdx
	movq	%r13, %rsi
	call	memcpy@PLT
	movq	64(%rsp), %rax
	movq	384(%rsp), %rdx
	jmp	.L132
.L237:
	movq	(%rsp), %rdi
	jmp	.L150
.L224:
	movq	%r12, %rdi
	jmp	.L130
.L230:
	movq	%r12, %rdi
	jmp	.L142
.L227:
	movq	%r12, %rdi
	jmp	.L136
.L148:
	leaq	.LC30(%rip), %rdi
	call	_ZSt19__throw_logic_errorPKc@PLT
.LEHE28:
.L180:
	movq	%rax, %rbx
	jmp	.L158
.L178:
	movq	%rax, %rbx
	jmp	.L158
.L181:
	movq	%rax, %rbx
	jmp	.L158
.L169:
	movq	%rax, %rbx
	jmp	.L158
.L171:
	movq	%rax, %rbx
	jmp	.L159
.L176:
	movq	%rax, %rbx
	jmp	.L115
.L179:
	movq	%rax, %rbx
	jmp	.L158
.L177:
	movq	%rax, %rbx
	jmp	.L159
.L168:
	movq	%rax, %rbx
	jmp	.L158
.L170:
	movq	%rax, %rbx
	jmp	.L158
.L173:
	movq	%rax, %rbx
	jmp	.L116
.L175:
	movq	%rax, %rbx
	jmp	.L106
.L174:
	movq	%rax, %rbx
	jmp	.L108
.L172:
	movq	%rax, %rbx
	jmp	.L158
	.section	.gcc_except_table
.LLSDA4426:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE4426-.LLSDACSB4426
.LLSDACSB4426:
	.uleb128 .LEHB6-.LFB4426
	.uleb128 .LEHE6-.LEHB6
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB7-.LFB4426
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L180-.LFB4426
	.uleb128 0
	.uleb128 .LEHB8-.LFB4426
	.uleb128 .LEHE8-.LEHB8
	.uleb128 .L179-.LFB4426
	.uleb128 0
	.uleb128 .LEHB9-.LFB4426
	.uleb128 .LEHE9-.LEHB9
	.uleb128 .L178-.LFB4426
	.uleb128 0
	.uleb128 .LEHB10-.LFB4426
	.uleb128 .LEHE10-.LEHB10
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB11-.LFB4426
	.uleb128 .LEHE11-.LEHB11
	.uleb128 .L169-.LFB4426
	.uleb128 0
	.uleb128 .LEHB12-.LFB4426
	.uleb128 .LEHE12-.LEHB12
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB13-.LFB4426
	.uleb128 .LEHE13-.LEHB13
	.uleb128 .L172-.LFB4426
	.uleb128 0
	.uleb128 .LEHB14-.LFB4426
	.uleb128 .LEHE14-.LEHB14
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB15-.LFB4426
	.uleb128 .LEHE15-.LEHB15
	.uleb128 .L174-.LFB4426
	.uleb128 0
	.uleb128 .LEHB16-.LFB4426
	.uleb128 .LEHE16-.LEHB16
	.uleb128 .L175-.LFB4426
	.uleb128 0
	.uleb128 .LEHB17-.LFB4426
	.uleb128 .LEHE17-.LEHB17
	.uleb128 .L173-.LFB4426
	.uleb128 0
	.uleb128 .LEHB18-.LFB4426
	.uleb128 .LEHE18-.LEHB18
	.uleb128 .L176-.LFB4426
	.uleb128 0
	.uleb128 .LEHB19-.LFB4426
	.uleb128 .LEHE19-.LEHB19
	.uleb128 .L171-.LFB4426
	.uleb128 0
	.uleb128 .LEHB20-.LFB4426
	.uleb128 .LEHE20-.LEHB20
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB21-.LFB4426
	.uleb128 .LEHE21-.LEHB21
	.uleb128 .L170-.LFB4426
	.uleb128 0
	.uleb128 .LEHB22-.LFB4426
	.uleb128 .LEHE22-.LEHB22
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB23-.LFB4426
	.uleb128 .LEHE23-.LEHB23
	.uleb128 .L168-.LFB4426
	.uleb128 0
	.uleb128 .LEHB24-.LFB4426
	.uleb128 .LEHE24-.LEHB24
	.uleb128 .L181-.LFB4426
	.uleb128 0
	.uleb128 .LEHB25-.LFB4426
	.uleb128 .LEHE25-.LEHB25
	.uleb128 .L177-.LFB4426
	.uleb128 0
	.uleb128 .LEHB26-.LFB4426
	.uleb128 .LEHE26-.LEHB26
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB27-.LFB4426
	.uleb128 .LEHE27-.LEHB27
	.uleb128 .L176-.LFB4426
	.uleb128 0
	.uleb128 .LEHB28-.LFB4426
	.uleb128 .LEHE28-.LEHB28
	.uleb128 0
	.uleb128 0
.LLSDACSE4426:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC4426
	.type	_ZN8halvoria15drawScreenTextsEv.cold, @function
_ZN8halvoria15drawScreenTextsEv.cold:
.LFSB4426:
.L158:
	.cfi_def_cfa_offset 832
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB29:
	call	_Unwind_Resume@PLT
.L159:
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L115:
	movq	%r15, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L116:
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEED1Ev@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.L106:
	leaq	16+_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE(%rip), %rax
	movq	464(%rsp), %rdi
	movq	%rax, 392(%rsp)
	movq	16(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L107
	movq	480(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L107:
	movq	8(%rsp), %rdi
	leaq	16+_ZTVSt15basic_streambufIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 392(%rsp)
	call	_ZNSt6localeD1Ev@PLT
	movq	-24(%r14), %rax
	movq	16+_ZTTNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE(%rip), %rdx
	movq	%r14, 384(%rsp)
	movq	%rdx, 384(%rsp,%rax)
.L108:
	movq	24(%rsp), %rdi
	leaq	16+_ZTVSt9basic_iosIcSt11char_traitsIcEE(%rip), %rax
	movq	%rax, 496(%rsp)
	call	_ZNSt8ios_baseD2Ev@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE29:
	.cfi_endproc
.LFE4426:
	.section	.gcc_except_table
.LLSDAC4426:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC4426-.LLSDACSBC4426
.LLSDACSBC4426:
	.uleb128 .LEHB29-.LCOLDB40
	.uleb128 .LEHE29-.LEHB29
	.uleb128 0
	.uleb128 0
.LLSDACSEC4426:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria15drawScreenTextsEv, .-_ZN8halvoria15drawScreenTextsEv
	.section	.text.unlikely
	.size	_ZN8halvoria15drawScreenTextsEv.cold, .-_ZN8halvoria15drawScreenTextsEv.cold
.LCOLDE40:
	.text
.LHOTE40:
	.section	.rodata.str1.8
	.align 8
.LC41:
	.string	"tap a color to release a burst"
	.align 8
.LC42:
	.string	"the burst must hit the white dot"
	.align 8
.LC43:
	.string	"lower tones release slower bursts"
	.align 8
.LC44:
	.string	"higher tones release faster bursts"
	.section	.data.rel.ro.local,"aw"
	.align 32
	.type	_ZN12_GLOBAL__N_1L13tutorialLinesE, @object
	.size	_ZN12_GLOBAL__N_1L13tutorialLinesE, 40
_ZN12_GLOBAL__N_1L13tutorialLinesE:
	.quad	.LC41
	.quad	.LC42
	.quad	.LC43
	.quad	.LC44
	.quad	.LC5
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC0:
	.long	-1090519040
	.align 4
.LC1:
	.long	1056964608
	.section	.rodata.cst16,"aM",@progbits,16
	.align 16
.LC3:
	.long	1619305750
	.long	1080382805
	.long	0
	.long	1080950784
	.align 16
.LC4:
	.long	1450420764
	.long	1078285653
	.long	0
	.long	1079246848
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC12:
	.long	301343152
	.long	1073811729
	.align 8
.LC13:
	.long	0
	.long	1071644672
	.align 8
.LC14:
	.long	0
	.long	-1066860544
	.align 8
.LC15:
	.long	0
	.long	-1065811968
	.align 8
.LC16:
	.long	0
	.long	-1066016768
	.align 8
.LC17:
	.long	0
	.long	-1065402368
	.align 8
.LC18:
	.long	0
	.long	-1064968192
	.align 8
.LC19:
	.long	858993459
	.long	1073951539
	.align 8
.LC20:
	.long	0
	.long	1074790400
	.align 8
.LC21:
	.long	4
	.long	80
	.align 8
.LC22:
	.long	858993459
	.long	1072902963
	.align 8
.LC23:
	.long	301343152
	.long	1072763153
	.section	.rodata.cst16
	.align 16
.LC28:
	.long	-2147483648
	.long	0
	.long	0
	.long	0
	.align 16
.LC32:
	.quad	8032487056177457236
	.quad	7813781029355135093
	.align 16
.LC33:
	.quad	8032487026080444247
	.quad	7235441194499776629
	.align 16
.LC34:
	.quad	7956018178602070629
	.quad	8245939650599329895
	.align 16
.LC35:
	.quad	7307218077898665837
	.quad	7214878153706600224
	.align 16
.LC36:
	.quad	7310222283214189679
	.quad	7791334147370476908
	.section	.data.rel.ro,"aw"
	.align 8
.LC37:
	.quad	_ZTVNSt7__cxx1119basic_ostringstreamIcSt11char_traitsIcESaIcEEE+24
	.align 8
.LC38:
	.quad	_ZTVSt15basic_streambufIcSt11char_traitsIcEE+16
	.align 8
.LC39:
	.quad	_ZTVNSt7__cxx1115basic_stringbufIcSt11char_traitsIcESaIcEEE+16
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
